import type { AnalysisBranch } from '../../foundation/records';

/** Writes a label's text as it stands inside a flowchart node's quotes. */
export type LabelWriter = (text: string) => string;

/** The text on one line: each line break (CR LF, CR or LF, as Markdown counts them) becomes a blank. */
export function oneLine(text: string): string {
  return text.replace(/\r\n?|\n/g, ' ');
}

const CLASS_LINES = [
  '  classDef category fill:#f5f0ff,stroke:#7c3aed,stroke-width:2px',
  '  classDef concept fill:#e0f2fe,stroke:#0ea5e9,stroke-width:2px',
  '  classDef description fill:#f8fafc,stroke:#94a3b8,stroke-width:1px',
];

/**
 * The insight map as a mermaid flowchart: a node for each branch, sub-branch
 * and reference, joined by dotted edges, every label written by `label`.
 * Nothing but labels comes from the map, each inside its node's quotes.
 */
export function mapFlowchart(branches: AnalysisBranch[], label: LabelWriter): string {
  const lines = ['flowchart LR', ...CLASS_LINES, ''];
  const ids: string[] = [];
  branches.forEach((branch, i) => {
    ids.push(`b${i}`);
    lines.push(`  b${i}["${label(`${i + 1}. ${branch.name}`)}"]:::category`);
    (branch.subbranches ?? []).forEach((sub, j) => {
      const subId = `s${i}_${j}`;
      ids.push(subId);
      lines.push(`  ${subId}["${label(sub.name)}"]:::concept`, `  b${i} -.-> ${subId}`);
      (sub.references ?? []).forEach((reference, k) => {
        const refId = `r${i}_${j}_${k}`;
        ids.push(refId);
        lines.push(`  ${refId}["${label(reference)}"]:::description`, `  ${subId} -.-> ${refId}`);
      });
    });
  });
  lines.push(...ids.map((id) => `  style ${id} text-align:left`));
  return lines.join('\n');
}
