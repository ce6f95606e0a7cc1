import {
  QUESTION_CATEGORY_LISTS,
  QUESTION_CATEGORY_TITLES,
  type AnalysisQuestion,
  type QuestionAnalysis,
  type Resource,
  type ResourceAnalysis,
} from '../../foundation/records';
import { mapFlowchart, oneLine } from './mapFlowchart';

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

/**
 * The label text inside a flowchart node's quotes, as the copied Markdown
 * writes it: backslashes and quotes escaped, on one line, and without "%%",
 * with which a renderer that the text is pasted into would begin reading a
 * directive or a comment.
 */
export function markdownLabel(text: string): string {
  return oneLine(text.replace(/\\/g, '\\\\').replace(/"/g, '\\"'))
    .replace(/%+/g, '%')
    .trim();
}

/** The map's branches, none without a resource. */
export function mapBranches(source: ExportSource) {
  return source.resource ? (source.analysis?.hierarchy?.branches ?? []) : [];
}

function heading(resource: Pick<Resource, 'title' | 'link'>): string {
  return resource.title || 'Untitled Resource';
}

/** A fence longer than every run of backticks in the text, so that none of them can close it. */
function fenceFor(text: string): string {
  const longest = Math.max(0, ...(text.match(/`+/g) ?? []).map((run) => run.length));
  return '`'.repeat(Math.max(3, longest + 1));
}

/**
 * The insight map as Markdown with a mermaid flowchart; empty without a
 * resource or branches. The title and the link stay on their lines, so
 * nothing of theirs can open or close a fence.
 */
export function buildMapMarkdown(source: ExportSource): string {
  const branches = mapBranches(source);
  if (!source.resource || branches.length === 0) return '';
  const lines = [`# ${oneLine(heading(source.resource))}`];
  if (source.resource.link) lines.push('', `🔗 [Open resource](${oneLine(source.resource.link)})`);
  const flowchart = mapFlowchart(branches, markdownLabel);
  const fence = fenceFor(flowchart);
  lines.push('', `${fence}mermaid`, flowchart, fence);
  return lines.join('\n');
}

function headerLines(resource: Pick<Resource, 'title' | 'link'>): string {
  return `${heading(resource)}\n${resource.link ? `${resource.link}\n` : ''}\n`;
}

/** The highlights as plain text: branches numbered, sub-branches bulleted, references dashed. */
export function buildHighlightsText(source: ExportSource): string {
  const branches = mapBranches(source);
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
