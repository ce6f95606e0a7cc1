import { useEffect, useRef } from 'react';
import { LinkedInEmbed, XEmbed } from 'react-social-media-embed';
import { FRAME_SANDBOX, useFrameSandbox } from '../../foundation/frames';
import { EmbedOverlay, LinkStrip } from './LinkStrip';

interface FrameEvents {
  /** The frame loaded: loading ends, and for the overlay frames the error clears. */
  onLoaded: () => void;
  onFailed: () => void;
  error: boolean;
}

export function GitHubFrame({ link, address, onLoaded, onFailed }: FrameEvents & { link: string; address: string }) {
  return (
    <>
      <iframe
        src={address}
        title="GitHub File Preview"
        className="preview-iframe github-preview"
        sandbox={FRAME_SANDBOX.codeFile}
        onLoad={onLoaded}
        onError={onFailed}
      />
      <LinkStrip link={link} />
    </>
  );
}

export function GoogleDocFrame({ link, address, onLoaded, onFailed, error }: FrameEvents & { link: string; address: string }) {
  return (
    <>
      <iframe
        src={address}
        title="Google Document Preview"
        className="google-doc-preview"
        allow="autoplay"
        sandbox={FRAME_SANDBOX.document}
        onLoad={onLoaded}
        onError={onFailed}
      />
      <LinkStrip link={link} />
      {error && (
        <EmbedOverlay text="This document cannot be embedded. It might be private or require authentication." linkText="Open in new tab" link={link} />
      )}
    </>
  );
}

export function NotionFrame({ link, address, onLoaded, onFailed, error }: FrameEvents & { link: string; address: string }) {
  return (
    <>
      <iframe
        src={address}
        title="Notion Page Preview"
        className="notion-preview"
        sandbox={FRAME_SANDBOX.notesPage}
        loading="lazy"
        onLoad={onLoaded}
        onError={onFailed}
      />
      <LinkStrip link={link} />
      {error && (
        <EmbedOverlay text="This Notion page cannot be embedded. Make sure it's public and sharing is enabled." linkText="Open in new tab" link={link} />
      )}
    </>
  );
}

export function QuillFernFrame({ link, onLoaded, onFailed, error }: FrameEvents & { link: string }) {
  return (
    <>
      <iframe
        src={link}
        title="Webpage Preview"
        className="webpage-preview-iframe"
        sandbox={FRAME_SANDBOX.quillPost}
        referrerPolicy="no-referrer"
        onLoad={onLoaded}
        onError={onFailed}
      />
      <LinkStrip link={link} />
      {error && <EmbedOverlay text="This quill post cannot be embedded due to security restrictions." linkText="Open quill post in new tab" link={link} />}
    </>
  );
}

/**
 * The box of a provider's post: loading ends when anything inside loads (the
 * posts' frames fire load events that do not bubble), and the frames the
 * provider makes there are sandboxed as posts.
 */
function usePostBox(onLoaded: () => void) {
  const box = useRef<HTMLDivElement>(null);
  useFrameSandbox(box, 'post');
  const latest = useRef(onLoaded);
  useEffect(() => {
    latest.current = onLoaded;
  });
  useEffect(() => {
    const element = box.current;
    if (!element) return;
    const listener = () => latest.current();
    element.addEventListener('load', listener, true);
    return () => element.removeEventListener('load', listener, true);
  }, []);
  return box;
}

export function TwitterPost({ link, onLoaded }: { link: string; onLoaded: () => void }) {
  const box = usePostBox(onLoaded);
  return (
    <div ref={box} className="twitter-post">
      <XEmbed url={link} width="100%" />
    </div>
  );
}

export function LinkedInPost({ link, address, onLoaded, error }: { link: string; address: string; onLoaded: () => void; error: boolean }) {
  const box = usePostBox(onLoaded);
  return (
    <div ref={box} className="linkedin-post">
      <LinkedInEmbed url={address || link} postUrl={link} width="100%" height="calc(100vh - 272px)" />
      {error && <EmbedOverlay text="This LinkedIn post cannot be embedded." linkText="Open post in new tab" link={link} />}
    </div>
  );
}
