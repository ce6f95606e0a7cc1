/** A loading placeholder in the shape of a card: a picture block and four lines of text. */
export function SpaceCardSkeleton() {
  return (
    <div className="space-card-skeleton" aria-hidden="true">
      <div className="space-card-skeleton-picture" />
      {[80, 100, 100, 30].map((width, index) => (
        <div key={index} className="space-card-skeleton-line" style={{ width: `${width}%` }} />
      ))}
    </div>
  );
}
