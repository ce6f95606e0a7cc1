import type { MouseEvent } from 'react';
import type { GoalMemory } from '../../foundation/ranking';
import { goalShortName } from './goalOrder';

export interface GoalListProps {
  goals: GoalMemory[];
  selectedId: string | null;
  onSelect(goal: GoalMemory): void;
  onRemove(goal: GoalMemory): void;
}

export function GoalList({ goals, selectedId, onSelect, onRemove }: GoalListProps) {
  return (
    <section className="goal-list" aria-label="Focus">
      <h2 className="goal-list-label">Focus</h2>
      {goals.length === 0 ? (
        <p className="goal-list-empty">No goals yet. Add one above.</p>
      ) : (
        <ul className="goal-list-items">
          {goals.map((goal) => {
            const name = goalShortName(goal);
            const selected = goal.id === selectedId;
            const remove = (event: MouseEvent) => {
              // Removing a goal must not also select it.
              event.stopPropagation();
              onRemove(goal);
            };
            return (
              <li
                key={goal.id}
                className={`goal-list-item${selected ? ' goal-list-item--selected' : ''}`}
                title={goal.payload?.goalText}
                aria-current={selected ? 'true' : undefined}
              >
                <button type="button" className="goal-list-item-name" onClick={() => onSelect(goal)}>
                  🎯 {name}
                </button>
                <button type="button" className="goal-list-item-remove" aria-label={`Remove goal: ${name}`} onClick={remove}>
                  ×
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
