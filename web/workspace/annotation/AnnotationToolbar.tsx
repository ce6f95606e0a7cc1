import type { ReactNode } from 'react';
import { MdCropSquare, MdNearMe, MdNorthEast, MdRedo, MdTextFields, MdUndo } from 'react-icons/md';
import { ANNOTATION_COLORS, type AnnotationTool } from './annotationRecords';

export interface AnnotationToolbarProps {
  tool: AnnotationTool;
  onToolChange: (tool: AnnotationTool) => void;
  /** "Erase all": every mark and the history go, and the select tool comes back. */
  onExitEdit: () => void;
  color: string;
  onColorChange: (color: string) => void;
  /** The line width is fixed; these are taken for callers that hand them on. */
  strokeWidth?: number;
  onStrokeWidthChange?: (width: number) => void;
  isVisible: boolean;
  /** Drops the floating frame, for a toolbar inside a dialog. */
  inline?: boolean;
  onUndo: () => void;
  canUndo: boolean;
  onRedo: () => void;
  canRedo: boolean;
}

const TOOLS: { tool: AnnotationTool; title: string; icon: ReactNode }[] = [
  { tool: 'none', title: 'Select Tool', icon: <MdNearMe aria-hidden /> },
  { tool: 'arrow', title: 'Arrow Tool', icon: <MdNorthEast aria-hidden /> },
  { tool: 'rectangle', title: 'Rectangle Tool', icon: <MdCropSquare aria-hidden /> },
  { tool: 'text', title: 'Text Tool (or double-click anywhere)', icon: <MdTextFields aria-hidden /> },
];

/** The annotation tools, colours, undo and redo, and "Erase all", in one row. */
export function AnnotationToolbar({
  tool,
  onToolChange,
  onExitEdit,
  color,
  onColorChange,
  isVisible,
  inline = false,
  onUndo,
  canUndo,
  onRedo,
  canRedo,
}: AnnotationToolbarProps) {
  if (!isVisible) return null;
  return (
    <div className={`annotation-toolbar${inline ? ' annotation-toolbar--inline' : ''}`} role="toolbar" aria-label="Annotation tools">
      <div className="annotation-toolbar-group">
        {TOOLS.map((entry) => (
          <button
            key={entry.tool}
            type="button"
            className={`annotation-toolbar-tool${tool === entry.tool ? ' annotation-toolbar-tool--active' : ''}`}
            title={entry.title}
            aria-label={entry.title}
            aria-pressed={tool === entry.tool}
            onClick={() => onToolChange(entry.tool)}
          >
            {entry.icon}
          </button>
        ))}
      </div>
      <div className="annotation-toolbar-group">
        {ANNOTATION_COLORS.map((swatch) => (
          <button
            key={swatch}
            type="button"
            className={`annotation-toolbar-swatch${color === swatch ? ' annotation-toolbar-swatch--active' : ''}`}
            title={swatch}
            aria-label={swatch}
            aria-pressed={color === swatch}
            style={{ backgroundColor: swatch }}
            onClick={() => onColorChange(swatch)}
          />
        ))}
      </div>
      <div className="annotation-toolbar-group">
        <button type="button" className="annotation-toolbar-tool" title="Undo last change" aria-label="Undo last change" disabled={!canUndo} onClick={onUndo}>
          <MdUndo aria-hidden />
        </button>
        <button type="button" className="annotation-toolbar-tool" title="Redo last change" aria-label="Redo last change" disabled={!canRedo} onClick={onRedo}>
          <MdRedo aria-hidden />
        </button>
      </div>
      <div className="annotation-toolbar-group">
        <button type="button" className="annotation-toolbar-erase" title="Exit Edit Mode" onClick={onExitEdit}>
          Erase all
        </button>
      </div>
    </div>
  );
}
