import { comingSoonContent } from './comingSoonContent';

/** A settings section that has no controls: its heading, what it is for and what it lists. The name comes from the address and is shown as text. */
export function ComingSoonSection({ sectionName }: { sectionName: string }) {
  const { heading, description, items } = comingSoonContent(sectionName);
  return (
    <section className="coming-soon-section">
      <h2>{heading}</h2>
      <p className="coming-soon-section-description">{description}</p>
      <div className="coming-soon-section-box">
        <span className="coming-soon-section-icon" aria-hidden="true">
          🚧
        </span>
        <h3>Coming Soon</h3>
        <p>We're working hard to bring you this feature. Stay tuned for updates!</p>
        <h4>What to expect:</h4>
        <ul>
          {items.map((item) => (
            <li key={item}>
              <span className="coming-soon-section-check" aria-hidden="true">
                ✓
              </span>
              {item}
            </li>
          ))}
        </ul>
      </div>
    </section>
  );
}
