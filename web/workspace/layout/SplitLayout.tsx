import useMediaQuery from '@mui/material/useMediaQuery';
import { useCallback, useState, type MouseEvent, type ReactNode } from 'react';
import {
  DEFAULT_LEFT_WIDTH,
  DEFAULT_RIGHT_WIDTH,
  leftWidthAt,
  rightWidthAt,
  ROW_LAYOUT_MIN_WIDTH,
} from './paneWidths';
import { useDividerDrag, type DividerSide } from './useDividerDrag';

export interface SplitLayoutProps {
  leftPanel: ReactNode;
  centerPanel: ReactNode;
  /** The notes pane; none while it is closed. */
  rightPanel?: ReactNode;
  /** The caller's left width; without it the frame keeps its own. */
  leftWidth?: number;
  onLeftWidthChange?: (width: number) => void;
}

/**
 * The workspace's three panes. On a window at least 900 px wide they sit in a
 * row with 4 px dividers between them that resize the outer panes; on a
 * narrower one they stack, without dividers. The right pane's width is kept
 * while the pane closes and opens again.
 */
export function SplitLayout({ leftPanel, centerPanel, rightPanel, leftWidth, onLeftWidthChange }: SplitLayoutProps) {
  const inRow = useMediaQuery(`(min-width:${ROW_LAYOUT_MIN_WIDTH}px)`, { noSsr: true });
  const [ownLeftWidth, setOwnLeftWidth] = useState(DEFAULT_LEFT_WIDTH);
  const [rightWidth, setRightWidth] = useState(DEFAULT_RIGHT_WIDTH);

  const onMove = useCallback(
    (side: DividerSide, pointerX: number) => {
      if (side === 'right') {
        setRightWidth(rightWidthAt(pointerX, window.innerWidth));
        return;
      }
      const width = leftWidthAt(pointerX);
      setOwnLeftWidth(width);
      onLeftWidthChange?.(width);
    },
    [onLeftWidthChange],
  );
  const { dragging, startDrag } = useDividerDrag(onMove);

  const classes = ['split-layout', inRow ? 'split-layout--row' : 'split-layout--stacked'];
  if (dragging) classes.push('split-layout--dragging');

  return (
    <div className={classes.join(' ')}>
      <div className="split-layout-left" style={inRow ? { width: leftWidth ?? ownLeftWidth } : undefined}>
        {leftPanel}
      </div>
      {inRow && <Divider label="Resize preview" onMouseDown={startDrag('left')} />}
      <div className="split-layout-center">{centerPanel}</div>
      {rightPanel && (
        <>
          {inRow && <Divider label="Resize notes" onMouseDown={startDrag('right')} />}
          <div className="split-layout-right" style={inRow ? { maxWidth: rightWidth } : undefined}>
            {rightPanel}
          </div>
        </>
      )}
    </div>
  );
}

function Divider({ label, onMouseDown }: { label: string; onMouseDown: (event: MouseEvent) => void }) {
  return (
    <div
      className="split-layout-divider"
      role="separator"
      aria-orientation="vertical"
      aria-label={label}
      onMouseDown={onMouseDown}
    />
  );
}
