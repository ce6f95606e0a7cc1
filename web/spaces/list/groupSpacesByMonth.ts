import { format } from 'date-fns';
import type { Space } from '../../foundation/records';
import { updatedTime } from './spaceDates';

export interface MonthGroup {
  /** "2026-03"; "undated" for the spaces without a readable date. */
  key: string;
  /** "MAR. 2026"; "—" for the undated. */
  label: string;
  spaces: Space[];
}

const UNDATED: Pick<MonthGroup, 'key' | 'label'> = { key: 'undated', label: '—' };

/**
 * The Recent timeline: the spaces by the local calendar month of their
 * update, newest month first, each month keeping the order it was given;
 * spaces without a readable date come last, under a section of their own.
 */
export function groupSpacesByMonth(spaces: readonly Space[]): MonthGroup[] {
  const months = new Map<string, MonthGroup>();
  let undated: MonthGroup | null = null;
  for (const space of spaces) {
    const time = updatedTime(space);
    if (time === null) {
      undated ??= { ...UNDATED, spaces: [] };
      undated.spaces.push(space);
      continue;
    }
    const date = new Date(time);
    const key = `${String(date.getFullYear()).padStart(4, '0')}-${String(date.getMonth() + 1).padStart(2, '0')}`;
    let group = months.get(key);
    if (!group) {
      const label = format(new Date(date.getFullYear(), date.getMonth(), 1), 'MMM. yyyy').toUpperCase();
      group = { key, label, spaces: [] };
      months.set(key, group);
    }
    group.spaces.push(space);
  }
  const ordered = [...months.values()].sort((a, b) => (a.key < b.key ? 1 : a.key > b.key ? -1 : 0));
  return undated ? [...ordered, undated] : ordered;
}
