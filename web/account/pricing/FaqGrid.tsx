import type { FaqItem } from './faqItems';

export interface FaqGridProps {
  items: readonly FaqItem[];
  title?: string;
  subtitle?: string;
}

/** Questions and answers as a grid of cards under an optional heading. */
export function FaqGrid({ items, title, subtitle }: FaqGridProps) {
  return (
    <section className="faq-container">
      {title || subtitle ? (
        <div className="faq-container-heading">
          {title ? <h4 className="faq-container-title">{title}</h4> : null}
          {subtitle ? <p className="faq-container-subtitle">{subtitle}</p> : null}
        </div>
      ) : null}
      <div className="faq-container-grid">
        {items.map((item) => (
          <article key={item.question} className="faq-container-card">
            <h5 className="faq-container-question">{item.question}</h5>
            <p className="faq-container-answer">{item.answer}</p>
          </article>
        ))}
      </div>
    </section>
  );
}
