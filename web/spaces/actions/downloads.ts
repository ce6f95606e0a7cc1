import { saveAs } from 'file-saver';
import toast from 'react-hot-toast';
import { settings } from '../../foundation/config';
import type { DocumentHead } from './pdfLayout';
import { mapCounts, MAX_SOURCE_LENGTH, MapTooLargeError, pagePictureScale, tooLargeToDraw } from './pictureLimits';
import { mapFlowchart } from './mapFlowchart';
import { renderLabel, renderMermaidToPng, renderMermaidToPngBlob } from './renderMermaid';
import { mapBranches, type ExportSource } from './textExports';

/** The name every export's file begins with: the resource's title, or "export". */
export function exportBaseName(source: ExportSource): string {
  return source.resource?.title || 'export';
}

function head(source: ExportSource): DocumentHead {
  return { title: exportBaseName(source), link: source.resource?.link, productWebUrl: settings.productWebUrl };
}

// The layouts carry jsPDF, which loads only when a document is first made.
const layouts = () => import('./pdfLayout');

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
 * Hands `save` the map's flowchart source to render; the loading toast turns
 * into the outcome. The diagram is built from the map's branches, its labels
 * written for the renderer. A map whose node counts or text alone show it
 * too large for one picture is refused at once, before any layout, with the
 * toast a refusal after the layout gives.
 */
async function withMapSource(source: ExportSource, save: (diagram: string) => Promise<void>, done: string, failed: string) {
  const branches = mapBranches(source);
  if (branches.length === 0) {
    toast.error('No map data to export');
    return;
  }
  const refusal = (error: MapTooLargeError) => `${failed}: ${error.message}`;
  const diagram = mapFlowchart(branches, renderLabel);
  if (diagram.length > MAX_SOURCE_LENGTH || tooLargeToDraw(mapCounts(branches))) {
    toast.error(refusal(new MapTooLargeError()));
    return;
  }
  const id = toast.loading('Rendering diagram…');
  await afterNextPaint();
  try {
    await save(diagram);
    toast.success(done, { id });
  } catch (error) {
    console.error(failed, error);
    toast.error(error instanceof MapTooLargeError ? refusal(error) : failed, { id });
  }
}

export function downloadMapPng(source: ExportSource) {
  return withMapSource(
    source,
    async (diagram) => saveAs(await renderMermaidToPngBlob(diagram), `${exportBaseName(source)}.png`),
    'Map downloaded as PNG',
    'Failed to download map',
  );
}

/** The map's page, its picture drawn for the room the page leaves it. */
export function downloadMapPdf(source: ExportSource) {
  return withMapSource(
    source,
    async (diagram) => {
      const { mapDocument, mapPictureRoom } = await layouts();
      const page = head(source);
      const room = mapPictureRoom(page);
      const picture = await renderMermaidToPng(diagram, (width, height) => pagePictureScale(width, height, room));
      mapDocument(page, picture).save(`${exportBaseName(source)}-map.pdf`);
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
