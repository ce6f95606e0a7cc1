import {
  QUESTION_CATEGORY_LISTS,
  QUESTION_CATEGORY_TITLES,
  type AnalysisQuestion,
  type QuestionAnalysis,
  type Resource,
  type ResourceAnalysis,
} from '../../foundation/records';

/** What the exports read: the open resource and its analyses. */
export interface ExportSource {
  resource: Pick<Resource, 'title' | 'link'> | null;
  analysis: ResourceAnalysis | null;
  questions: QuestionAnalysis | null;
}

export interface QuestionGroup {
  title: string;
  questions: AnalysisQuestion[];
}

/** The question categories that hold questions, in their fixed order. */
export function questionGroups(questions: QuestionAnalysis): QuestionGroup[] {
  return QUESTION_CATEGORY_LISTS.map(([category, field]) => ({
    title: QUESTION_CATEGORY_TITLES[category],
    questions: questions[field] ?? [],
  })).filter((group) => group.questions.length > 0);
}

/** A question's detail line without its indent: "(<time>) " when it has one, then the reasoning; null when both are blank. */
export function questionDetail(question: AnalysisQuestion): string | null {
  const timestamp = question.timestamp?.trim() ?? '';
  const reasoning = question.reasoning?.trim() ?? '';
  if (timestamp === '' && reasoning === '') return null;
  return `${timestamp ? `(${question.timestamp}) ` : ''}${question.reasoning ?? ''}`;
}

/** The label text inside a flowchart node's quotes, as the copied Markdown writes it. */
export function markdownLabel(text: string): string {
  return text.replace(/\\/g, '\\\\').replace(/"/g, '\\"').replace(/\n/g, ' ').trim();
}

function branchesOf(source: ExportSource) {
  return source.resource ? (source.analysis?.hierarchy?.branches ?? []) : [];
}

function heading(resource: Pick<Resource, 'title' | 'link'>): string {
  return resource.title || 'Untitled Resource';
}

/** The insight map as Markdown with a mermaid flowchart; empty without a resource or branches. */
export function buildMapMarkdown(source: ExportSource, label: (text: string) => string = markdownLabel): string {
  const branches = branchesOf(source);
  if (!source.resource || branches.length === 0) return '';
  const lines = [`# ${heading(source.resource)}`];
  if (source.resource.link) lines.push('', `🔗 [Open resource](${source.resource.link})`);
  lines.push(
    '',
    '```mermaid',
    'flowchart LR',
    '  classDef category fill:#f5f0ff,stroke:#7c3aed,stroke-width:2px',
    '  classDef concept fill:#e0f2fe,stroke:#0ea5e9,stroke-width:2px',
    '  classDef description fill:#f8fafc,stroke:#94a3b8,stroke-width:1px',
    '',
  );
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
  lines.push(...ids.map((id) => `  style ${id} text-align:left`), '```');
  return lines.join('\n');
}

function headerLines(resource: Pick<Resource, 'title' | 'link'>): string {
  return `${heading(resource)}\n${resource.link ? `${resource.link}\n` : ''}\n`;
}

/** The highlights as plain text: branches numbered, sub-branches bulleted, references dashed. */
export function buildHighlightsText(source: ExportSource): string {
  const branches = branchesOf(source);
  if (!source.resource || branches.length === 0) return '';
  let text = headerLines(source.resource);
  branches.forEach((branch, i) => {
    text += `${i + 1}. ${branch.name}\n`;
    for (const sub of branch.subbranches ?? []) {
      text += `   • ${sub.name}\n`;
      for (const reference of sub.references ?? []) text += `     - ${reference}\n`;
    }
    text += '\n\n';
  });
  return text.trimEnd();
}

/** The questions as plain text, by category, each with its time and reasoning when it has them. */
export function buildQuestionsText(source: ExportSource): string {
  if (!source.resource || !source.questions) return '';
  let text = `${headerLines(source.resource)}Questions\n\n`;
  for (const group of questionGroups(source.questions)) {
    text += `${group.title}\n`;
    for (const question of group.questions) {
      text += `   • ${question.text}\n`;
      const detail = questionDetail(question);
      if (detail !== null) text += `     ${detail}\n`;
    }
    text += '\n';
  }
  return text.trimEnd();
}
