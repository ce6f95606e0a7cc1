const ESCAPES: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

const escapeHtml = (text: string) => text.replace(/[&<>"']/g, (c) => ESCAPES[c]);

const bold = (text: string) => text.replace(/\*\*(.+?)\*\*/g, '<strong>$1</strong>').replace(/- ([A-Z][A-Za-z ]*:)/g, '- <strong>$1</strong>');

// A header is a whole line ending in ":", read before escaping so that "&" counts as the sign it is.
const HEADER = /^(?:[A-Z][A-Za-z0-9 \-&/()]*|[A-Z0-9 \-&/()]+):$/;
const isHeader = (line: string) => HEADER.test(line.replace(/\*\*/g, ''));

/**
 * A lesson's text as markup: everything in it escaped, "**…**" in bold, the
 * label of a "- Label:" line in bold, paragraphs at blank lines, the lines of a
 * paragraph joined by line breaks, and header lines as paragraphs of their own.
 */
export function formatExerciseHtml(content: string): string {
  const out: string[] = [];
  for (const block of content.split(/\n{2,}/)) {
    let run: string[] = [];
    const flush = () => {
      if (run.length > 0) out.push(`<p>${run.join('<br>')}</p>`);
      run = [];
    };
    for (const raw of block.split('\n')) {
      const line = raw.trim();
      if (line === '') continue;
      const html = bold(escapeHtml(line));
      if (isHeader(line)) {
        flush();
        out.push(`<p class="exercise-modal-section-header">${html.includes('<strong>') ? html : `<strong>${html}</strong>`}</p>`);
      } else {
        run.push(html);
      }
    }
    flush();
  }
  return out.join('');
}
