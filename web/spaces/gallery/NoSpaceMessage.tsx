/** What the home shows for a space the viewer cannot open (or that failed to load). */
export function NoSpaceMessage() {
  return (
    <p className="no-space-message">You do not have the permissions to open this space. Please contact the space owner.</p>
  );
}
