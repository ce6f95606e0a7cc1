import AddCircleOutlineIcon from '@mui/icons-material/AddCircleOutlineOutlined';
import Tooltip from '@mui/material/Tooltip';
import { AnimatePresence, motion } from 'framer-motion';
import { categoryColor, type StarterSuggestion } from './starterSuggestions';

export interface StarterCardProps {
  suggestion: StarterSuggestion;
  selected: boolean;
  /** Its place in the grid, which staggers the cards' entrance. */
  index: number;
  onToggle(): void;
}

export function StarterCard({ suggestion, selected, index, onToggle }: StarterCardProps) {
  const { title, description, category, resourceType, estimatedTime, icon: KindIcon } = suggestion;
  const color = categoryColor(category);
  const selectLabel = selected ? 'Remove from selection' : 'Add to selection';
  return (
    <motion.article
      className={selected ? 'starter-card starter-card--selected' : 'starter-card'}
      style={{ borderColor: selected ? color : undefined }}
      aria-label={title}
      initial={{ opacity: 0, y: 20 }}
      animate={{ opacity: 1, y: 0, transition: { delay: index * 0.1 } }}
      onClick={onToggle}
    >
      <div className="starter-card-top">
        <span
          className={`starter-card-icon starter-card-icon--${resourceType}`}
          style={resourceType === 'youtube' ? undefined : { color }}
        >
          <KindIcon aria-hidden />
        </span>
        <Tooltip title={selectLabel}>
          <button
            type="button"
            className="starter-card-select"
            aria-label={selectLabel}
            aria-pressed={selected}
            onClick={(event) => {
              // The card toggles on its own click too; one press is one toggle.
              event.stopPropagation();
              onToggle();
            }}
          >
            <AddCircleOutlineIcon fontSize="small" />
          </button>
        </Tooltip>
      </div>
      <h3 className="starter-card-title">{title}</h3>
      <p className="starter-card-description">{description}</p>
      <div className="starter-card-meta">
        <span className="starter-card-category" style={{ color, background: `${color}20` }}>
          {category.toUpperCase()}
        </span>
        <span className="starter-card-time">{estimatedTime} min</span>
      </div>
      <AnimatePresence>
        {selected && (
          <motion.div
            className="starter-card-overlay"
            aria-hidden="true"
            initial={{ opacity: 0 }}
            animate={{ opacity: 1 }}
            exit={{ opacity: 0 }}
          >
            <motion.span
              className="starter-card-check"
              initial={{ scale: 0 }}
              animate={{ scale: 1 }}
              transition={{ type: 'spring', stiffness: 400, damping: 15 }}
            >
              ✓
            </motion.span>
          </motion.div>
        )}
      </AnimatePresence>
    </motion.article>
  );
}
