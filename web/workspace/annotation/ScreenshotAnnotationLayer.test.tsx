import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useRef } from 'react';
import { describe, expect, it, vi } from 'vitest';
import type { AnnotationTool, ScreenshotAnnotation } from './annotationRecords';
import { ScreenshotAnnotationLayer } from './ScreenshotAnnotationLayer';

const saved: ScreenshotAnnotation = {
  id: 'm1',
  type: 'text',
  x: 10,
  y: 10,
  text: 'Look here',
  fontSize: 24,
  color: '#ff0000',
  strokeWidth: 0,
  createdAt: '2026-01-01T00:00:00.000Z',
  resourceId: 'r1',
};

function Layer({ tool, annotations = [], onAnnotationUpdate = vi.fn() }: { tool: AnnotationTool; annotations?: ScreenshotAnnotation[]; onAnnotationUpdate?: () => void }) {
  const holder = useRef<HTMLDivElement>(null);
  return (
    <div ref={holder}>
      <ScreenshotAnnotationLayer
        isActive
        annotations={annotations}
        onAnnotationComplete={vi.fn()}
        onAnnotationUpdate={onAnnotationUpdate}
        onAnnotationTransform={vi.fn()}
        onAnnotationDelete={vi.fn()}
        containerRef={holder}
        tool={tool}
        onToolChange={vi.fn()}
        color="#ff0000"
        strokeWidth={3}
      />
    </div>
  );
}

// Keys typed the moment the text input shows, with no pause between them
// and the press that opened it.
describe('the text input of a mark', () => {
  it('holds the keyboard as soon as a new text starts', async () => {
    const { container } = render(<Layer tool="text" />);
    fireEvent.mouseDown(container.querySelector('.screenshot-annotation-layer-surface')!, { button: 0 });
    await userEvent.keyboard('Hi', { delay: null });
    const input = screen.getByPlaceholderText('Type text here...');
    expect(input).toHaveFocus();
    expect(input).toHaveValue('Hi');
  });

  it('holds the keyboard as soon as an edit starts, so Escape ends the edit there', async () => {
    const onAnnotationUpdate = vi.fn();
    const { container } = render(<Layer tool="none" annotations={[saved]} onAnnotationUpdate={onAnnotationUpdate} />);
    fireEvent.mouseDown(container.querySelector('[data-mark="m1"]')!, { button: 0, detail: 2 });
    await userEvent.keyboard('{Backspace}{Escape}', { delay: null });
    expect(screen.queryByPlaceholderText('Type text here...')).toBeNull();
    expect(onAnnotationUpdate).not.toHaveBeenCalled();
    expect(container.querySelector('.screenshot-annotation-layer')).toHaveFocus();
  });
});
