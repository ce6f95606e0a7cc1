import DeleteOutlinedIcon from '@mui/icons-material/DeleteOutlined';
import EditOutlinedIcon from '@mui/icons-material/EditOutlined';
import { BranchLearningActions } from '../insights/BranchLearningActions';
import type { LessonActions } from './lessonActions';
import type { LessonItem } from './lessonItems';

export interface LessonActionsBarProps {
  item: LessonItem;
  actions: LessonActions;
  onEdit: () => void;
  className?: string;
}

/**
 * A lesson's branch controls and copy button, on its card and in the
 * carousel, with "Edit exercise" and "Delete exercise" where it may be
 * changed: not for items derived from another post, which are the service's.
 * Deleting asks nothing first.
 */
export function LessonActionsBar({ item, actions, onEdit, className }: LessonActionsBarProps) {
  const { onDelete } = actions;
  const changeable = !item.post.inspiredBy && !!actions.onSave && !!onDelete;
  return (
    <BranchLearningActions
      className={className}
      branchIndex={item.branchIndex}
      memoryId={item.memoryId}
      signalStrength={item.signalStrength}
      learningStatus={item.learningStatus}
      onSignalStrengthChange={actions.onRate}
      onToggleLearningStatus={actions.onToggle}
      onCopy={() => void navigator.clipboard?.writeText(item.post.content ?? '').catch(() => undefined)}
    >
      {changeable && (
        <>
          <button type="button" title="Edit exercise" aria-label="Edit exercise" onClick={onEdit}>
            <EditOutlinedIcon fontSize="inherit" />
          </button>
          <button type="button" title="Delete exercise" aria-label="Delete exercise" onClick={() => onDelete(item)}>
            <DeleteOutlinedIcon fontSize="inherit" />
          </button>
        </>
      )}
    </BranchLearningActions>
  );
}
