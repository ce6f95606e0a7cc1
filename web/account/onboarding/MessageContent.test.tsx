import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { MessageContent } from './MessageContent';

const html = (content: string) => render(<MessageContent content={content} />).container.innerHTML;

describe('MessageContent', () => {
  it('makes a paragraph of every line and bolds each "**" pair', () => {
    expect(html('Welcome to **brambleworth**!\n\nPick one')).toBe(
      '<p class="message-content-line">Welcome to <strong>brambleworth</strong>!</p>' +
        '<p class="message-content-line message-content-line--blank"></p>' +
        '<p class="message-content-line">Pick one</p>',
    );
  });

  it('keeps an unpaired "**" as typed', () => {
    expect(html('a **b** c **d')).toBe('<p class="message-content-line">a <strong>b</strong> c **d</p>');
  });

  it('shows markup in the content as text', () => {
    const { container } = render(<MessageContent content={'Join Organization: <img src=x onerror=alert(1)>**x**'} />);
    expect(container.querySelector('img')).toBeNull();
    expect(container.textContent).toBe('Join Organization: <img src=x onerror=alert(1)>x');
    expect(container.querySelector('strong')?.textContent).toBe('x');
  });
});
