// Prints what exported files hold, one line of JSON a file in the order
// given, for the real-window check, which reads the window's downloads back
// in a shell (one run for all of them, as each start of the tool is slow):
//   npx tsx e2e/harness/describeExport.ts <file.png | file.pdf>...
import { describePdf, describePngFile, pdfPagePicture, pdfPageText } from './exportFiles';

const files = process.argv.slice(2);
if (files.length === 0) {
  console.error('usage: describeExport.ts <file.png | file.pdf>...');
  process.exit(2);
}
for (const file of files) {
  if (file.endsWith('.png')) {
    console.log(JSON.stringify({ kind: 'png', ...describePngFile(file) }));
    continue;
  }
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
