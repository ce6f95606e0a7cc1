import { render } from '@testing-library/react';
import { FRAME_SANDBOX } from '../../foundation/frames';
import { LinkedInPost } from './EmbedFrames';

describe('a post the embed library draws', () => {
  it("sandboxes the library's frame as a post", () => {
    const link = 'https://evil.example/linkedin.com/not-a-post';
    const { container } = render(<LinkedInPost link={link} address="" onLoaded={vi.fn()} error={false} />);
    const frame = container.querySelector('iframe')!;
    expect(frame.getAttribute('src')).toBe(link);
    expect(frame.getAttribute('sandbox')).toBe(FRAME_SANDBOX.post);
  });
});
