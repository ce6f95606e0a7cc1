// The outside pages the content preview frames, drawn small: one page per
// provider, naming what it stands for and the address it was asked for, and
// a one-page PDF. Nothing here reads a file, so the pages need no data folder.

/** What each provider's pages stand for, by the first segment under /fixtures/. */
const PROVIDERS: Record<string, string> = {
  'docs.google.com': 'Shared document',
  'drive.google.com': 'Stored file',
  notes: 'Notes page',
  'app.quillfern.com': 'Quillfern post',
  viewer: 'Document viewer',
  'raw.githubusercontent.com': 'Code file',
  pages: 'Web page',
};

function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

/** The provider a fixture path stands for: its first segment's name, or a plain outside page. */
export function fixtureProvider(path: string): string {
  return PROVIDERS[path.split('/')[0]] ?? 'Outside page';
}

/** An HTML page headed by its provider, with the path and, for the viewer, the document it shows. */
export function fixturePage(path: string, query: URLSearchParams): string {
  const provider = fixtureProvider(path);
  const shown = query.get('url');
  return [
    '<!doctype html>',
    '<html lang="en"><head><meta charset="utf-8">',
    `<title>${escapeHtml(provider)}</title>`,
    '<style>body{font:15px/1.5 system-ui,sans-serif;margin:24px;color:#222;background:#fff}code{word-break:break-all}</style>',
    '</head><body>',
    `<h1>${escapeHtml(provider)}</h1>`,
    `<p>A stand-in page for <code>/${escapeHtml(path)}</code>.</p>`,
    shown === null ? '' : `<p>Showing <code>${escapeHtml(shown)}</code>.</p>`,
    '</body></html>',
  ].join('\n');
}

/** A valid one-page PDF with a line of text, its cross-reference offsets counted. */
export function fixturePdf(title: string): Buffer {
  const text = title.replace(/[()\\]/g, '');
  const stream = `BT /F1 18 Tf 72 720 Td (${text}) Tj ET`;
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>',
    `<< /Length ${stream.length} >>\nstream\n${stream}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ];
  return pdfDocument(objects);
}

/** A PDF file of these objects, numbered from 1 with the first the catalog, its cross-reference offsets counted. */
export function pdfDocument(objects: string[]): Buffer {
  let body = '%PDF-1.4\n';
  const offsets: number[] = [];
  objects.forEach((object, i) => {
    offsets.push(body.length);
    body += `${i + 1} 0 obj\n${object}\nendobj\n`;
  });
  const xref = body.length;
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  body += offsets.map((offset) => `${String(offset).padStart(10, '0')} 00000 n \n`).join('');
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body, 'latin1');
}
