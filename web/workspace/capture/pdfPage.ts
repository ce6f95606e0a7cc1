import { getDocument, GlobalWorkerOptions } from 'pdfjs-dist';
import workerAddress from 'pdfjs-dist/build/pdf.worker.min.mjs?url';
import { newCanvas } from './canvas';
import { toRawPdfUrl } from './rawPdfUrl';
import { clampPdfPage } from './snapshotGeometry';

// pdf.js parses in a worker of its own, a file of the build.
GlobalWorkerOptions.workerSrc = workerAddress;

/** One page of the PDF behind the link, rendered `width` pixels wide in the page's own proportions. */
export async function renderPdfPageToCanvas(link: string, page: number, width: number): Promise<HTMLCanvasElement> {
  const loading = getDocument({ url: toRawPdfUrl(link), withCredentials: false });
  try {
    const document = await loading.promise;
    const pdfPage = await document.getPage(clampPdfPage(page, document.numPages));
    const viewport = pdfPage.getViewport({ scale: width / pdfPage.getViewport({ scale: 1 }).width });
    const canvas = newCanvas(Math.floor(viewport.width), Math.floor(viewport.height));
    const context = canvas.getContext('2d', { alpha: false });
    if (!context) throw new Error('Canvas 2D context is not available');
    await pdfPage.render({ canvasContext: context, viewport }).promise;
    return canvas;
  } finally {
    void loading.destroy();
  }
}
