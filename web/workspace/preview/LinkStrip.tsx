/** The link under a frame, as text. */
export function LinkStrip({ link }: { link: string }) {
  return <div className="preview-link-strip">{link}</div>;
}

/** Over a frame that failed: why, and the way to the page itself. */
export function EmbedOverlay({ text, linkText, link }: { text: string; linkText: string; link: string }) {
  return (
    <div className="preview-embed-overlay" role="alert">
      <p>{text}</p>
      <a href={link} target="_blank" rel="noopener noreferrer">
        {linkText}
      </a>
    </div>
  );
}
