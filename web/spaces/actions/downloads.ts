import { saveAs } from 'file-saver';
import toast from 'react-hot-toast';
import { settings } from '../../foundation/config';
import type { DocumentHead } from './pdfLayout';
import { MapTooLargeError, pagePictureScale } from './pictureLimits';
import { fencedSource, renderLabel, renderMermaidToPng, type PictureScale, type RenderedDiagram } from './renderMermaid';
import { buildMapMarkdown, type ExportSource } from './textExports';

/** The name every export's file begins with: the resource's title, or "export". */
export function exportBaseName(source: ExportSource): string {
  return source.resource?.title || 'export';
}

function head(source: ExportSource): DocumentHead {
  return { title: exportBaseName(source), link: source.resource?.link, productWebUrl: settings.productWebUrl };
}

// The layouts carry jsPDF, which loads only when a document is first made.
const layouts = () => import('./pdfLayout');

function pngBlob(dataUrl: string): Blob {
  const base64 = /^data:[^,]*;base64,(.+)$/.exec(dataUrl)?.[1];
  if (!base64) throw new Error('Invalid diagram image data');
  const binary = atob(base64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return new Blob([bytes], { type: 'image/png' });
}

/**
 * Resolves once the page has drawn what is on it now. Laying a large map out
 * holds the page's thread for up to a minute; once the renderer is loaded
 * nothing else gives the page a turn to draw before that, so without this
 * the loading toast would first show with the outcome.
 */
function afterNextPaint(): Promise<void> {
  return new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
    // A hidden page draws no frames, and its export goes on without one.
    setTimeout(resolve, 100);
  });
}

/**
 * Hands `save` the map's renderer (at the saved picture's scale unless given
 * another); the loading toast turns into the outcome.
 */
async function withRenderedMap(
  source: ExportSource,
  save: (render: (scale?: PictureScale) => Promise<RenderedDiagram>) => Promise<void>,
  done: string,
  failed: string,
) {
  if (buildMapMarkdown(source) === '') {
    toast.error('No map data to export');
    return;
  }
  const id = toast.loading('Rendering diagram…');
  await afterNextPaint();
  try {
    const diagram = fencedSource(buildMapMarkdown(source, renderLabel));
    await save((scale) => renderMermaidToPng(diagram, scale));
    toast.success(done, { id });
  } catch (error) {
    console.error(failed, error);
    toast.error(error instanceof MapTooLargeError ? `${failed}: ${error.message}` : failed, { id });
  }
}

export function downloadMapPng(source: ExportSource) {
  return withRenderedMap(
    source,
    async (render) => saveAs(pngBlob((await render()).dataUrl), `${exportBaseName(source)}.png`),
    'Map downloaded as PNG',
    'Failed to download map',
  );
}

/** The map's page, its picture drawn for the room the page leaves it. */
export function downloadMapPdf(source: ExportSource) {
  return withRenderedMap(
    source,
    async (render) => {
      const { mapDocument, mapPictureRoom } = await layouts();
      const page = head(source);
      const room = mapPictureRoom(page);
      const diagram = await render((width, height) => pagePictureScale(width, height, room));
      mapDocument(page, diagram).save(`${exportBaseName(source)}-map.pdf`);
    },
    'Map downloaded as PDF',
    'Failed to download map PDF',
  );
}

export async function downloadHighlightsPdf(source: ExportSource) {
  const branches = source.analysis?.hierarchy?.branches ?? [];
  if (branches.length === 0) {
    toast.error('No highlights available to export');
    return;
  }
  try {
    const doc = (await layouts()).highlightsDocument(head(source), source.analysis?.root, branches);
    doc.save(`${exportBaseName(source)}-${new Date().toISOString()}.pdf`);
    toast.success('Highlights downloaded as PDF');
  } catch (error) {
    console.error('Failed to download highlights', error);
    toast.error('Failed to download highlights');
  }
}

export async function downloadQuestionsPdf(source: ExportSource) {
  if (!source.questions) {
    toast.error('No questions to export');
    return;
  }
  try {
    (await layouts()).questionsDocument(head(source), source.questions).save(`${exportBaseName(source)}-questions.pdf`);
    toast.success('Questions downloaded as PDF');
  } catch (error) {
    console.error('Failed to download questions', error);
    toast.error('Failed to download questions');
  }
}
