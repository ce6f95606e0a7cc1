/** The centred ring in place of the page's body while its space loads. */
export function SpaceLoadingSpinner() {
  return (
    <div className="loading-container" role="status" aria-label="Loading space">
      <div className="loading-spinner" />
    </div>
  );
}
