// Prints what an exported file holds, as one line of JSON, for the
// real-window check, which reads the window's downloads back in a shell:
//   npx tsx e2e/harness/describeExport.ts <file.png | file.pdf>
import { describePdf, describePngFile, pdfPagePicture, pdfPageText } from './exportFiles';

const file = process.argv[2];
if (!file) {
  console.error('usage: describeExport.ts <file.png | file.pdf>');
  process.exit(2);
}
if (file.endsWith('.png')) {
  console.log(JSON.stringify({ kind: 'png', ...describePngFile(file) }));
} else {
  const summary = describePdf(file);
  console.log(
    JSON.stringify({
      kind: 'pdf',
      ...summary,
      firstPageInk: pdfPagePicture(file, 1).ink,
      secondPageText: summary.pages > 1 ? pdfPageText(file, 2) : '',
    }),
  );
}
