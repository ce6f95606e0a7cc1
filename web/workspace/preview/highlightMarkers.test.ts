import { describe, expect, it } from 'vitest';
import { buildHighlightMarkers, interestTypeColor, leadingSeconds } from './highlightMarkers';

const branch = (name: string, references: string[][], interest_type = 'concept') => ({
  name,
  interest_type,
  subbranches: references.map((refs, i) => ({ name: `${name}.${i}`, interest_type: 'signal', references: refs })),
});

describe('the highlight markers', () => {
  it.each([
    ['(1:05) the loss falls', 65],
    ['  1:02:03 x', 3723],
    ['12:34', 754],
    ['0:00 the start', null],
    ['00:00:00', null],
    ['at 1:05', null],
    ['1:5', null],
  ])('reads the leading time of %j as %j', (reference, seconds) => {
    expect(leadingSeconds(reference)).toBe(seconds);
  });

  it('places each branch at its earliest readable time, else at its index, in a stable order', () => {
    const markers = buildHighlightMarkers({
      branches: [
        branch('late', [['(2:00) b'], ['1:30 a', 'no time']]),
        branch('none', []),
        branch('untimed', [['0:00 start'], []]),
        branch('also-two', [['no time at all']]),
        branch('hour', [['1:02:03 x']]),
      ],
    });
    expect(markers.map((m) => [m.id, m.timestamp])).toEqual([
      ['branch-2', 2],
      ['branch-3', 3],
      ['branch-0', 90],
      ['branch-4', 3723],
    ]);
    expect(markers[2]).toMatchObject({
      branchIndex: 0,
      branchName: 'late',
      color: interestTypeColor('concept'),
      subbranches: [
        { name: 'late.0', interest_type: 'signal', references: ['(2:00) b'], color: interestTypeColor('signal') },
        { name: 'late.1', interest_type: 'signal', references: ['1:30 a', 'no time'], color: interestTypeColor('signal') },
      ],
    });
  });

  it('keeps the branches order for markers at one moment', () => {
    const markers = buildHighlightMarkers({ hierarchy: { branches: [branch('a', [['0:10']]), branch('b', [['0:10']]), branch('c', [['0:05']])] } });
    expect(markers.map((m) => m.branchName)).toEqual(['c', 'a', 'b']);
  });

  it.each([[undefined], [null], [{}], [{ branches: [] }], [{ hierarchy: {} }]])('makes no markers from %j', (source) => {
    expect(buildHighlightMarkers(source)).toEqual([]);
  });

  it('colours by the sum of the code units, a missing interest type as ""', () => {
    expect([interestTypeColor(''), interestTypeColor('a'), interestTypeColor(undefined)]).toEqual(['#ff6b6b', '#4ecdc4', '#ff6b6b']);
    const [marker] = buildHighlightMarkers({ branches: [{ name: 'x', subbranches: [{ name: 'y' }] }] });
    expect(marker).toMatchObject({ color: '#ff6b6b', subbranches: [{ interest_type: '', references: [], color: '#ff6b6b' }] });
  });
});
