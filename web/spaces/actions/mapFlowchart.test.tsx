import { render } from '@testing-library/react';
import mermaid from 'mermaid';
import Markdown from 'react-markdown';
import type { AnalysisBranch } from '../../foundation/records';
import { mapFlowchart } from './mapFlowchart';
import { renderLabel, restoreLabels } from './renderMermaid';
import { buildMapMarkdown, markdownLabel, type ExportSource } from './textExports';

// Titles and labels as an analysis of an outside page may bring them: fences,
// line breaks of every kind, a directive for the renderer, markup that would
// fetch, and the renderer's own codes.
const HOSTILE: [name: string, title: string, label: string][] = [
  ['a title that closes a fence', 'Talk\n```\n\n```mermaid\nflowchart LR\n  x["planted"]\n```', 'Plain'],
  ['a title broken by carriage returns', 'Talk\r```\rplanted\r\n```', 'Plain'],
  ['a label holding fences', 'Talk', 'a ``` b ```` c'],
  ['a label with a directive and a picture', 'Talk', '%%{init: {"htmlLabels": true}}%%<img src="https://fetch.example/p.png">'],
  ['a label on several lines', 'Talk', 'one\ntwo\r\nthree\rfour'],
  ['a label in backticks', 'Talk', '`**bold**`'],
  ['a label of entity codes', 'Talk', '#60;img src=x#62; #quot;'],
];

function sourceWith(title: string, label: string): ExportSource {
  const branches: AnalysisBranch[] = [{ name: label, subbranches: [{ name: label, references: [label, 'Second'] }] }];
  return { resource: { title, link: 'https://a.test/talk' }, analysis: { analysis_id: 'a', hierarchy: { branches } }, questions: null };
}

const NODE_IDS = ['b0', 's0_0', 'r0_0_0', 'r0_0_1'];
const oneLine = (text: string) => text.replace(/\r\n?|\n/g, ' ').trim();

describe('a map of hostile titles and labels', () => {
  beforeAll(() => mermaid.initialize({ startOnLoad: false }));

  it.each(HOSTILE)('copies %s as Markdown with one heading and one diagram holding the map', (_name, title, label) => {
    const source = sourceWith(title, label);
    const markdown = buildMapMarkdown(source);
    expect(markdown.split('\n')[0]).toBe(`# ${oneLine(title)}`);
    const { container } = render(<Markdown>{markdown}</Markdown>);
    expect(container.querySelectorAll('h1')).toHaveLength(1);
    const blocks = [...container.querySelectorAll('pre > code')];
    expect(blocks.map((code) => code.className)).toEqual(['language-mermaid']);
    const diagram = blocks[0].textContent!.trimEnd();
    expect(diagram).toBe(mapFlowchart(source.analysis!.hierarchy.branches, markdownLabel));
    expect([...diagram.matchAll(/^ {2}(\w+)\["/gm)].map((m) => m[1])).toEqual(NODE_IDS);
    expect(diagram).not.toContain('%%');
  });

  it.each(HOSTILE)('draws %s from the map: its nodes, each label whole on one line', async (_name, title, label) => {
    const source = sourceWith(title, label);
    const diagram = mapFlowchart(source.analysis!.hierarchy.branches, renderLabel);
    expect(diagram).not.toMatch(/%%|<|`/);
    const parsed = await mermaid.mermaidAPI.getDiagramFromText(diagram);
    const vertices = (parsed.db as unknown as { getVertices(): Map<string, { text: string }> }).getVertices();
    const labels = Object.fromEntries([...vertices].map(([id, vertex]) => [id, restoreLabels(vertex.text)]));
    const shown = (text: string) => restoreLabels(renderLabel(text));
    expect(labels).toEqual({ b0: shown(`1. ${label}`), s0_0: shown(label), r0_0_0: shown(label), r0_0_1: 'Second' });
    expect(shown(label)).toBe(oneLine(label).replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;'));
  });
});
