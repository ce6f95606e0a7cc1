import { useEffect, useRef, useState, type KeyboardEvent as ReactKeyboardEvent } from 'react';
import { exerciseTypeLabel } from './exerciseRecords';
import { formatExerciseHtml } from './formatExerciseHtml';
import type { LessonActions } from './lessonActions';
import { LessonActionsBar } from './LessonActionsBar';
import type { LessonItem } from './lessonItems';

export interface ExerciseModalProps {
  exercises: LessonItem[];
  activeIndex: number;
  onClose: () => void;
  onNavigate: (index: number) => void;
  actions: LessonActions;
  /** Opens with the editor of the active item open. */
  startEditing?: boolean;
}

/** Typing in a text field moves its caret; only keys outside one move the carousel. */
const inTextField = (target: EventTarget | null) =>
  target instanceof HTMLElement && (target.tagName === 'TEXTAREA' || target.tagName === 'INPUT' || target.isContentEditable);

/** The lessons one at a time over the whole page, with their formatted text and an editor. */
export function ExerciseModal({ exercises, activeIndex, onClose, onNavigate, actions, startEditing = false }: ExerciseModalProps) {
  const index = Math.min(activeIndex, exercises.length - 1);
  const item = exercises[index];
  const post = item?.post;
  // The edit belongs to one item as it was when the edit began: moving on, or new content, ends it.
  const [editing, setEditing] = useState<{ id: string; content: string } | null>(() =>
    startEditing && post ? { id: post.id, content: post.content ?? '' } : null,
  );
  const discarding = useRef(false);
  const isEditing = !!post && editing?.id === post.id && editing.content === (post.content ?? '');

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') {
        discarding.current = true;
        onClose();
      } else if (event.key === 'ArrowLeft' && !inTextField(event.target) && index > 0) {
        onNavigate(index - 1);
      } else if (event.key === 'ArrowRight' && !inTextField(event.target) && index < exercises.length - 1) {
        onNavigate(index + 1);
      }
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [index, exercises.length, onClose, onNavigate]);

  if (!item || !post) return null;
  const content = post.content ?? '';
  const title = post.title || exerciseTypeLabel(post.type);

  const endEdit = (text: string) => {
    setEditing(null);
    if (discarding.current) return;
    if (text !== content) actions.onSave?.(item, text);
  };
  const onEditorKey = (event: ReactKeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key === 'Enter' && event.ctrlKey) {
      event.preventDefault();
      endEdit(event.currentTarget.value);
    }
  };

  return (
    <div className="exercise-modal" onClick={(event) => event.target === event.currentTarget && onClose()}>
      <div className="exercise-modal-dialog" role="dialog" aria-modal="true" aria-label={title}>
        <header className="exercise-modal-header">
          <h2 className="exercise-modal-title">{title}</h2>
          <span className="exercise-modal-counter">
            {index + 1} / {exercises.length}
          </span>
          <button type="button" className="exercise-modal-close" title="Close" aria-label="Close" onClick={onClose}>
            ×
          </button>
        </header>
        <div className="exercise-modal-stage">
          <button
            type="button"
            className="exercise-modal-nav"
            title="Previous exercise (←)"
            aria-label="Previous exercise (←)"
            disabled={index === 0}
            onClick={() => onNavigate(index - 1)}
          >
            ‹
          </button>
          {isEditing ? (
            <textarea
              className="exercise-modal-editor"
              aria-label="Exercise text"
              defaultValue={content}
              autoFocus
              onBlur={(event) => endEdit(event.currentTarget.value)}
              onKeyDown={onEditorKey}
            />
          ) : (
            <div className="exercise-modal-body" dangerouslySetInnerHTML={{ __html: formatExerciseHtml(content) }} />
          )}
          <button
            type="button"
            className="exercise-modal-nav"
            title="Next exercise (→)"
            aria-label="Next exercise (→)"
            disabled={index === exercises.length - 1}
            onClick={() => onNavigate(index + 1)}
          >
            ›
          </button>
        </div>
        {exercises.length > 1 && (
          <div className="exercise-modal-dots">
            {exercises.map((other, i) => (
              <button
                key={other.post.id}
                type="button"
                className={`exercise-modal-dot${i === index ? ' exercise-modal-dot--current' : ''}`}
                title={`Exercise ${i + 1}`}
                aria-label={`Exercise ${i + 1}`}
                aria-current={i === index ? 'true' : undefined}
                onClick={() => onNavigate(i)}
              />
            ))}
          </div>
        )}
        <footer className="exercise-modal-footer">
          <LessonActionsBar item={item} actions={actions} onEdit={() => setEditing({ id: post.id, content })} />
        </footer>
      </div>
    </div>
  );
}
