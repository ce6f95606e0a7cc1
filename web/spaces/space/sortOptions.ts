import type { SortOption } from '../gallery/pipeline';

/** The header's sort menu, in its order. */
export const sortOptions: readonly { value: SortOption; label: string }[] = [
  { value: 'date-desc', label: 'Date (newest first)' },
  { value: 'date-asc', label: 'Date (oldest first)' },
  { value: 'title-asc', label: 'Title (A–Z)' },
  { value: 'title-desc', label: 'Title (Z–A)' },
];

export function sortOptionLabel(value: SortOption): string {
  return sortOptions.find((option) => option.value === value)?.label ?? '';
}
