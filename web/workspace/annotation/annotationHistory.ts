import type { AnnotationChanges, ScreenshotAnnotation } from './annotationRecords';

/** The marks with the lists they were before (newest last) and the lists undone since (newest last). */
export interface MarkHistory {
  marks: ScreenshotAnnotation[];
  history: ScreenshotAnnotation[][];
  redo: ScreenshotAnnotation[][];
}

export type HistoryAction =
  | { type: 'add'; mark: ScreenshotAnnotation }
  | { type: 'update'; id: string; changes: AnnotationChanges }
  | { type: 'delete'; id: string }
  | { type: 'transform'; id: string; changes: AnnotationChanges }
  | { type: 'undo' }
  | { type: 'redo' }
  | { type: 'clear' };

export const EMPTY_HISTORY: MarkHistory = { marks: [], history: [], redo: [] };

const changed = (marks: ScreenshotAnnotation[], id: string, changes: AnnotationChanges) =>
  marks.map((mark) => (mark.id === id ? { ...mark, ...changes } : mark));

/**
 * Adding, editing and deleting a mark keep the list as it was; only adding
 * forgets what was undone, so a redo after an edit brings the undone list
 * back as it was. Moves and resizes are not kept: an undo after one goes back
 * past it.
 */
export function markHistory(state: MarkHistory, action: HistoryAction): MarkHistory {
  const kept = [...state.history, state.marks];
  switch (action.type) {
    case 'add':
      return { marks: [...state.marks, action.mark], history: kept, redo: [] };
    case 'update':
      return { ...state, marks: changed(state.marks, action.id, action.changes), history: kept };
    case 'delete':
      return { ...state, marks: state.marks.filter((mark) => mark.id !== action.id), history: kept };
    case 'transform':
      return { ...state, marks: changed(state.marks, action.id, action.changes) };
    case 'undo':
      if (state.history.length === 0) return state;
      return { marks: state.history[state.history.length - 1], history: state.history.slice(0, -1), redo: [...state.redo, state.marks] };
    case 'redo':
      if (state.redo.length === 0) return state;
      return { marks: state.redo[state.redo.length - 1], history: kept, redo: state.redo.slice(0, -1) };
    case 'clear':
      return EMPTY_HISTORY;
  }
}
