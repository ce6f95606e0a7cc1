import type { Resource } from '../../foundation/records';

/** What a card shows of a resource's page preview. */
export interface PreviewMetadata {
  title: string;
  image: string;
  author?: string;
  date?: string;
}

export function buildPreviewMetadata(resource: Resource): PreviewMetadata {
  const title = resource.title ?? '';
  const metadata = resource.metadata;
  if (!metadata) return { title, image: '' };
  return {
    title,
    image: metadata.thumbnail ? String(metadata.thumbnail) : '',
    author: metadata.uploader,
    date: metadata.upload_date ?? metadata.publishDate,
  };
}
