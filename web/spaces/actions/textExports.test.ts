import type { QuestionAnalysis } from '../../foundation/records';
import { buildHighlightsText, buildMapMarkdown, buildQuestionsText, type ExportSource } from './textExports';
import { mapFlowchart } from './mapFlowchart';
import { renderLabel, restoreLabels, sizedSvg } from './renderMermaid';

const analysis = {
  analysis_id: 'a1',
  hierarchy: {
    branches: [
      {
        name: 'Say "hi"',
        subbranches: [{ name: 'Back\\slash\nand a line', references: ['First ref', 'Second "ref"'] }],
      },
    ],
  },
};

const questions: QuestionAnalysis = {
  bigQuestions: [{ id: 'q1', text: 'Why?', timestamp: '01:02', reasoning: 'Because' }],
  supportingQuestions: [],
  followUpQuestions: [{ id: 'q2', text: 'Then?', timestamp: ' ', reasoning: 'Only a reason' }],
  missingQuestions: [{ id: 'q3', text: 'Bare' }],
  confusions: [],
};

const withLink: ExportSource = { resource: { title: 'Talk', link: 'https://a.test/talk' }, analysis, questions };
const withoutLink: ExportSource = { ...withLink, resource: { title: '', link: '' } };

describe('the map as Markdown', () => {
  it('writes the nodes, edges and styles in order, with labels escaped', () => {
    expect(buildMapMarkdown(withLink)).toBe(
      [
        '# Talk',
        '',
        '🔗 [Open resource](https://a.test/talk)',
        '',
        '```mermaid',
        'flowchart LR',
        '  classDef category fill:#f5f0ff,stroke:#7c3aed,stroke-width:2px',
        '  classDef concept fill:#e0f2fe,stroke:#0ea5e9,stroke-width:2px',
        '  classDef description fill:#f8fafc,stroke:#94a3b8,stroke-width:1px',
        '',
        '  b0["1. Say \\"hi\\""]:::category',
        '  s0_0["Back\\\\slash and a line"]:::concept',
        '  b0 -.-> s0_0',
        '  r0_0_0["First ref"]:::description',
        '  s0_0 -.-> r0_0_0',
        '  r0_0_1["Second \\"ref\\""]:::description',
        '  s0_0 -.-> r0_0_1',
        '  style b0 text-align:left',
        '  style s0_0 text-align:left',
        '  style r0_0_0 text-align:left',
        '  style r0_0_1 text-align:left',
        '```',
      ].join('\n'),
    );
  });

  it('starts with the title, one empty line and the fence without a link', () => {
    expect(buildMapMarkdown(withoutLink).split('\n').slice(0, 3)).toEqual(['# Untitled Resource', '', '```mermaid']);
  });

  it('fences the diagram with more backticks than any run of them in its labels', () => {
    const fenced = { ...withLink, analysis: { analysis_id: 'a', hierarchy: { branches: [{ name: 'a ``` b ```` c' }] } } };
    const lines = buildMapMarkdown(fenced).split('\n');
    expect(lines[4]).toBe('`````mermaid');
    expect(lines.at(-1)).toBe('`````');
  });

  it('is empty without branches or a resource', () => {
    expect(buildMapMarkdown({ ...withLink, analysis: { analysis_id: 'a', hierarchy: { branches: [] } } })).toBe('');
    expect(buildMapMarkdown({ ...withLink, resource: null })).toBe('');
  });

  it('holds quotes and angle brackets back from the renderer and writes them into the SVG as entities', () => {
    const source = mapFlowchart(analysis.hierarchy.branches, renderLabel);
    expect(source.split('\n')[0]).toBe('flowchart LR');
    expect(source).toContain('b0["1. Say \uE000hi\uE000"]:::category');
    expect(source).toContain('s0_0["Back\\slash and a line"]:::concept');
    expect(source.endsWith('style r0_0_1 text-align:left')).toBe(true);
    // A label's own private-use characters cannot pose as held-back ones.
    expect(renderLabel('<a href="x">\uE001')).toBe('\uE001a href=\uE000x\uE000\uE002');
    expect(restoreLabels('<text>\uE001a href=\uE000x\uE000\uE002</text>')).toBe('<text>&lt;a href=&quot;x&quot;&gt;</text>');
  });
});

describe('the text exports', () => {
  it('lists the highlights', () => {
    expect(buildHighlightsText(withLink)).toBe(
      'Talk\nhttps://a.test/talk\n\n1. Say "hi"\n   • Back\\slash\nand a line\n     - First ref\n     - Second "ref"',
    );
  });

  it('lists the questions by category, with the time only when there is one, and leaves empty categories out', () => {
    expect(buildQuestionsText(withoutLink)).toBe(
      [
        'Untitled Resource',
        '',
        'Questions',
        '',
        'Big Questions',
        '   • Why?',
        '     (01:02) Because',
        '',
        'Follow-up Questions',
        '   • Then?',
        '     Only a reason',
        '',
        'Missing Questions',
        '   • Bare',
      ].join('\n'),
    );
    expect(buildQuestionsText({ ...withLink, questions: null })).toBe('');
  });
});

describe('sizing the rendered SVG', () => {
  it('takes the viewBox size into the svg tag', () => {
    const sized = sizedSvg('<svg id="m" width="100%" viewBox="0 0 412.5 99.4" style="max-width: 412px"><g/></svg>');
    expect(sized).toMatchObject({ width: 413, height: 99 });
    expect(sized.svg.startsWith('<svg width="413" height="99" id="m" viewBox')).toBe(true);
  });

  it.each(['<svg><g/></svg>', '<svg viewBox="0 0 0 10"/>', '<svg viewBox="0 0 a b"/>'])('falls back to 800 × 600 for %s', (svg) => {
    expect(sizedSvg(svg)).toEqual({ svg, width: 800, height: 600 });
  });
});
