import { exerciseTypeLabel } from './exerciseRecords';
import type { LessonActions } from './lessonActions';
import { LessonActionsBar } from './LessonActionsBar';
import type { LessonItem } from './lessonItems';

const PREVIEW_LENGTH = 150;

export interface ExerciseCardProps {
  item: LessonItem;
  actions: LessonActions;
  /** Opens the carousel at this item, with its editor open when asked. */
  onOpenModal: (edit?: boolean) => void;
}

/** A lesson's title, the start of its text and its branch's learning controls. */
export function ExerciseCard({ item, actions, onOpenModal }: ExerciseCardProps) {
  const { post } = item;
  const content = post.content ?? '';
  const title = post.title || exerciseTypeLabel(post.type);
  return (
    <article className="exercise-card" aria-label={title}>
      <button type="button" className="exercise-card-title" onClick={() => onOpenModal()}>
        {title}
      </button>
      <p className="exercise-card-preview" onClick={() => onOpenModal()}>
        {content.slice(0, PREVIEW_LENGTH)}
        {content.length > PREVIEW_LENGTH && (
          <>
            {'... '}
            <button type="button" className="exercise-card-more" onClick={() => onOpenModal()}>
              Read More
            </button>
          </>
        )}
      </p>
      <LessonActionsBar className="exercise-card-actions" item={item} actions={actions} onEdit={() => onOpenModal(true)} />
    </article>
  );
}
