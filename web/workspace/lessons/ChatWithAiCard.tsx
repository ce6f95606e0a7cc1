/** The grid's last card: a "Chat with AI" tile marked "Coming Soon!", with no action. */
export function ChatWithAiCard() {
  return (
    <article className="chat-with-ai-card" aria-label="Chat with AI">
      <span className="chat-with-ai-card-plus" aria-hidden="true">
        +
      </span>
      <h3 className="chat-with-ai-card-title">Chat with AI</h3>
      <p className="chat-with-ai-card-note">Coming Soon! 🚀</p>
    </article>
  );
}
