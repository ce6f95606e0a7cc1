export function SignInUnreachable({ onTryAgain }: { onTryAgain: () => void }) {
  return (
    <div className="sign-in-unreachable" role="alert">
      <p className="sign-in-unreachable-text">Can&apos;t reach the sign-in service. Check your connection and try again.</p>
      <button type="button" className="sign-in-unreachable-retry" onClick={onTryAgain}>
        Try again
      </button>
    </div>
  );
}
