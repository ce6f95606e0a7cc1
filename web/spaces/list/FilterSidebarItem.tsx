import type { ReactNode } from 'react';

export interface FilterSidebarItemProps {
  icon: ReactNode;
  label: string;
  isSelected: boolean;
  onClick: () => void;
}

/** One choice of the spaces sidebar: an icon and a label, pressed while selected. */
export function FilterSidebarItem({ icon, label, isSelected, onClick }: FilterSidebarItemProps) {
  return (
    <button
      type="button"
      className={`resource-filter-sidebar-item${isSelected ? ' resource-filter-sidebar-item--selected' : ''}`}
      aria-pressed={isSelected}
      onClick={onClick}
    >
      <span className="resource-filter-sidebar-item-icon">{icon}</span>
      <span className="resource-filter-sidebar-item-label">{label}</span>
    </button>
  );
}
