import AutoAwesomeIcon from '@mui/icons-material/AutoAwesome';
import LightbulbIcon from '@mui/icons-material/Lightbulb';
import { motion } from 'framer-motion';
import { useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { createSpace } from '../../foundation/api';
import { useHomeDispatch, useHomeSelector } from '../hooks';
import { StarterCard } from './StarterCard';
import { starterSuggestions } from './starterSuggestions';

const EXAMPLES_SPACE = { title: '🚀 Examples', description: 'Curated resources to kickstart my learning' };

function createLabel(count: number): string {
  return `Create Space with ${count} item${count > 1 ? 's' : ''}`;
}

/** Four ready-made suggestions from which an account without resources builds its first space. */
export function StarterPicker() {
  const dispatch = useHomeDispatch();
  const navigate = useNavigate();
  const userId = useHomeSelector((state) => state.user.currentUser?.id);
  const [selectedIds, setSelectedIds] = useState<ReadonlySet<string>>(() => new Set());
  const [creating, setCreating] = useState(false);
  // Set at once, before the button's disabled state renders, so a double click still sends one request.
  const creatingRef = useRef(false);

  const toggle = (id: string) =>
    setSelectedIds((previous) => {
      const next = new Set(previous);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  const create = async () => {
    if (!userId || creatingRef.current || selectedIds.size === 0) return;
    creatingRef.current = true;
    setCreating(true);
    // Table order, whatever order they were picked in.
    const resources = starterSuggestions.filter((s) => selectedIds.has(s.id)).map(({ title, url }) => ({ title, url }));
    const outcome = await dispatch(createSpace({ userId, data: { ...EXAMPLES_SPACE, resources } }));
    creatingRef.current = false;
    setCreating(false);
    // A failure shows nothing: the picker and its selection stay as they were.
    if (createSpace.fulfilled.match(outcome) && outcome.payload?.id) navigate(`/open-space/${outcome.payload.id}`);
  };

  return (
    <section className="starter-picker" aria-labelledby="starter-picker-title">
      <header className="starter-picker-header home-page-section-header">
        <div className="starter-picker-heading">
          <LightbulbIcon className="starter-picker-bulb" aria-hidden="true" />
          <h2 id="starter-picker-title" className="starter-picker-title home-page-section-title">
            Ready to Learn? Pick Your Favorites!
          </h2>
        </div>
        {selectedIds.size > 0 && (
          <motion.button
            type="button"
            className="starter-picker-create"
            disabled={creating}
            initial={{ scale: 0.9, opacity: 0 }}
            animate={{ scale: 1, opacity: 1 }}
            onClick={() => void create()}
          >
            <AutoAwesomeIcon fontSize="small" aria-hidden="true" />
            {creating ? 'Creating...' : createLabel(selectedIds.size)}
          </motion.button>
        )}
      </header>
      <div className="starter-picker-grid">
        {starterSuggestions.map((suggestion, index) => (
          <StarterCard
            key={suggestion.id}
            suggestion={suggestion}
            selected={selectedIds.has(suggestion.id)}
            index={index}
            onToggle={() => toggle(suggestion.id)}
          />
        ))}
      </div>
      <p className="starter-picker-footer">💡 You can always add more resources later or create multiple spaces for different topics</p>
    </section>
  );
}
