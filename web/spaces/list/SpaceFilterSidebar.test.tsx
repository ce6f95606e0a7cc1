import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import type { GoalMemory } from '../../foundation/ranking';
import { RECENT_FOCUS_ID } from '../../foundation/records';
import { SpaceFilterSidebar } from './SpaceFilterSidebar';
import type { SpaceFilterType } from './spaceFilters';
import type { SpaceFilters } from './useSpaceFilters';

const goals: GoalMemory[] = [{ id: 'g1', payload: { shortName: 'Rust' } }];

// The sidebar over real state, so each choice's clearing shows in what is pressed.
function Harness({ initial }: { initial: { focus?: string | null; permission?: SpaceFilterType | null; filters?: SpaceFilters } }) {
  const [focus, setFocus] = useState(initial.focus ?? null);
  const [permission, setPermission] = useState(initial.permission ?? null);
  const [filters, setFilters] = useState<SpaceFilters>(initial.filters ?? { timeFilter: null, volumeFilter: null });
  return (
    <SpaceFilterSidebar
      activeFilter={permission}
      setActiveFilter={setPermission}
      updateTimeFilter={(timeFilter) => setFilters((last) => ({ ...last, timeFilter }))}
      updateVolumeFilter={(volumeFilter) => setFilters((last) => ({ ...last, volumeFilter }))}
      filters={filters}
      goals={goals}
      activeFocusId={focus}
      onFocusChange={setFocus}
    />
  );
}

const pressed = () => screen.queryAllByRole('button', { pressed: true }).map((button) => button.textContent);

describe('SpaceFilterSidebar', () => {
  it('lists the focus, permission and volume choices in order', () => {
    render(<Harness initial={{}} />);
    expect(screen.getByRole('navigation', { name: 'Filter spaces by focus, permission, time, and volume' })).toBeInTheDocument();
    expect(screen.getAllByRole('button').map((button) => button.textContent)).toEqual([
      'Recent',
      'Rust',
      'Private Spaces',
      'Team Spaces',
      'Public Spaces',
      'xs (1-2)',
      'small (2-10)',
      'medium (11-20)',
      'large (20+)',
    ]);
    expect(screen.queryAllByRole('button', { pressed: true })).toEqual([]);
  });

  it.each([
    ['a focus clears a permission', { permission: 'TEAM_SPACE' as const }, 'Rust', ['Rust']],
    ['a focus clears a band', { filters: { timeFilter: null, volumeFilter: 'm' as const } }, 'Recent', ['Recent']],
    ['the selected focus again clears it', { focus: 'g1' }, 'Rust', []],
    ['a permission clears a focus', { focus: RECENT_FOCUS_ID }, 'Private Spaces', ['Private Spaces']],
    ['a permission clears a band', { filters: { timeFilter: null, volumeFilter: 'xs' as const } }, 'Team Spaces', ['Team Spaces']],
    ['the selected permission again keeps it', { permission: 'PUBLIC_SPACE' as const }, 'Public Spaces', ['Public Spaces']],
    ['a band clears a permission', { permission: 'PRIVATE_SPACE' as const }, 'large (20+)', ['large (20+)']],
    ['a band clears a focus', { focus: 'g1' }, 'small (2-10)', ['small (2-10)']],
    ['the selected band again clears it', { filters: { timeFilter: null, volumeFilter: 's' as const } }, 'small (2-10)', []],
  ])('%s', async (_case, initial, choice, expected) => {
    render(<Harness initial={initial} />);
    await userEvent.click(screen.getByRole('button', { name: choice }));
    expect(pressed()).toEqual(expected);
  });
});
