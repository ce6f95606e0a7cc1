import { useRef, type ReactNode } from 'react';
import { LinkedInEmbed, XEmbed } from 'react-social-media-embed';
import { useFrameSandbox } from '../../foundation/frames';
import { getLinkedInEmbedUrl, getResourceTypeIcon } from '../../foundation/links';
import { ResourceType } from '../../foundation/records';
import type { PreviewMetadata } from './previewMetadata';
import { formatResourceDate } from './resourceDate';
import { VideoPicture } from './VideoPicture';

interface CardPictureProps {
  kind: ResourceType;
  link: string;
  /** The title as it stands, the typed one while it is being edited. */
  title: string;
  preview: PreviewMetadata;
  /** Whether videos and posts may embed yet: only once the card comes near the screen. */
  embed: boolean;
  onOpen: () => void;
}

/** The host without its first "www.", or the fallback when the link does not parse. */
function hostOf(link: string, fallback: string): string {
  try {
    return new URL(link).hostname.replace('www.', '') || fallback;
  } catch {
    return fallback;
  }
}

function KindBadge({ kind, link, text }: { kind: ResourceType; link: string; text: string }) {
  return (
    <div className="resource-card-kind">
      {getResourceTypeIcon(kind, link)}
      <span className="resource-card-kind-text">{text}</span>
    </div>
  );
}

/** A provider's post, whose frames are sandboxed as posts. */
function CardPost({ children }: { children: ReactNode }) {
  const box = useRef<HTMLDivElement>(null);
  useFrameSandbox(box, 'post');
  return (
    <div ref={box} className="resource-card-post">
      {children}
    </div>
  );
}

/** The 16:9 area of a card, drawn by the link's kind. */
export function CardPicture({ kind, link, title, preview, embed, onOpen }: CardPictureProps) {
  switch (kind) {
    case ResourceType.TWITTER:
      return embed ? (
        <CardPost>
          <XEmbed url={link} width="100%" placeholderDisabled />
        </CardPost>
      ) : null;
    case ResourceType.LINKEDIN:
      return embed ? (
        <CardPost>
          <LinkedInEmbed url={getLinkedInEmbedUrl(link)} postUrl={link} width="100%" />
        </CardPost>
      ) : null;
    case ResourceType.YOUTUBE:
      return embed ? <VideoPicture link={link} onOpen={onOpen} /> : null;
    case ResourceType.PDF:
      return <KindBadge kind={kind} link={link} text={hostOf(link, 'PDF')} />;
    case ResourceType.GOOGLE_DOC:
    case ResourceType.GOOGLE_DRIVE:
      return (
        <div className="resource-card-document">
          <span className="resource-card-document-label">{kind === ResourceType.GOOGLE_DOC ? 'Google Doc' : 'Google Drive'}</span>
          <span className="resource-card-document-title">{title}</span>
        </div>
      );
    case ResourceType.NOTION:
    case ResourceType.QUILL_FERN:
      return null;
    default: {
      const date = formatResourceDate(preview.date);
      return (
        <div className="resource-card-web">
          {preview.image ? (
            <img className="resource-card-preview-image" src={preview.image} alt={preview.title || 'Article preview'} />
          ) : (
            <KindBadge kind={kind} link={link} text={hostOf(link, 'Website')} />
          )}
          <div className="resource-card-preview-text">
            {preview.title && <span className="resource-card-preview-title">{preview.title}</span>}
            {preview.author && <span className="resource-card-preview-author">{preview.author}</span>}
            {date && <span className="resource-card-preview-date">{date}</span>}
          </div>
        </div>
      );
    }
  }
}
