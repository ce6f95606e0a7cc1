import { useCallback, useMemo, useState } from 'react';
import { branchMemoryKey, type ResourceAnalysis } from '../../foundation/records';
import { useAppDispatch } from '../../foundation/store';
import type { LearningHandlers } from '../insights/useLearningHandlers';
import { ChatWithAiCard } from './ChatWithAiCard';
import { ExerciseCard } from './ExerciseCard';
import { ExerciseModal } from './ExerciseModal';
import { deleteExercise, updateExercise } from './exercisesApi';
import type { LessonActions } from './lessonActions';
import { buildLessonItems, lessonProgress, type LessonItem } from './lessonItems';
import { useLessonMemory } from './useLessonMemory';
import { useLessonsSelector } from './lessonsStore';

export interface ExercisesViewProps {
  analysisData: ResourceAnalysis['hierarchy'];
  spaceId: string;
  resourceId: string;
  isPublic: boolean;
  accessToken?: string;
  learning: LearningHandlers;
}

interface Carousel {
  index: number;
  editing: boolean;
}

/** "4. Lessons": the resource's lessons as cards, kinds in a fixed order, with a carousel to read and edit them. */
export function ExercisesView({ analysisData, spaceId, resourceId, isPublic, accessToken, learning }: ExercisesViewProps) {
  const dispatch = useAppDispatch();
  const memory = useLessonsSelector((state) => state.memory.postsBySection);
  const exercises = useLessonsSelector((state) => state.exercise.exercises);
  const branches = analysisData.branches;
  const items = useMemo(() => buildLessonItems(branches ?? [], memory, exercises), [branches, memory, exercises]);
  const { loading, reload } = useLessonMemory(spaceId, resourceId, isPublic, accessToken);
  const [carousel, setCarousel] = useState<Carousel | null>(null);

  // The service takes changes from the space's owner only, so a public page offers none.
  const onSave = useCallback(
    (item: LessonItem, content: string) => {
      void dispatch(updateExercise({ exerciseId: item.post.id, title: item.post.title, content }))
        .unwrap()
        .then(reload, () => undefined);
    },
    [dispatch, reload],
  );
  const remove = useCallback(
    (item: LessonItem) =>
      dispatch(deleteExercise({ exerciseId: item.post.id, branchId: branchMemoryKey(item.branchIndex) }))
        .unwrap()
        .then(reload)
        .then(
          () => true,
          () => false,
        ),
    [dispatch, reload],
  );
  const cardActions: LessonActions = isPublic
    ? {}
    : { onRate: learning.rateBranchUsefulness, onToggle: learning.toggleBranchLearningStatus, onSave, onDelete: (item) => void remove(item) };

  const onModalDelete = async (item: LessonItem) => {
    const count = items.length;
    const at = carousel?.index ?? 0;
    if (!(await remove(item))) return;
    if (count <= 1) setCarousel(null);
    else setCarousel({ index: at === count - 1 ? at - 1 : at, editing: false });
  };
  const modalActions: LessonActions = isPublic ? {} : { ...cardActions, onDelete: (item) => void onModalDelete(item) };
  const onNavigate = useCallback((index: number) => setCarousel({ index, editing: false }), []);
  const onClose = useCallback(() => setCarousel(null), []);

  if (loading) return <p className="workspace-centre-empty">Loading exercises...</p>;
  const progress = lessonProgress(items);

  return (
    <div className="exercises-view">
      {!isPublic && (
        <div className="exercises-view-progress">
          <div className="exercises-view-track" role="progressbar" aria-valuenow={Math.round(progress.percent)} aria-valuemin={0} aria-valuemax={100}>
            <div className="exercises-view-fill" style={{ width: `${progress.percent}%` }} />
          </div>
          <span className="exercises-view-count">
            {`${progress.learned}/${progress.total}  Learned`}
            {progress.learned > 0 && ' ✨'}
          </span>
        </div>
      )}
      <div className="exercises-view-grid">
        {items.map((item, index) => (
          <ExerciseCard
            key={item.post.id}
            item={item}
            actions={cardActions}
            onOpenModal={(edit = false) => setCarousel({ index, editing: edit })}
          />
        ))}
        <ChatWithAiCard />
      </div>
      {carousel && items.length > 0 && (
        <ExerciseModal
          key={carousel.editing ? `edit-${carousel.index}` : 'read'}
          exercises={items}
          activeIndex={carousel.index}
          onClose={onClose}
          onNavigate={onNavigate}
          actions={modalActions}
          startEditing={carousel.editing}
        />
      )}
    </div>
  );
}
