import type { Page } from 'playwright-core';
import { pageUrl } from './app';
import { standin, type StandinControls } from './standinControl';

// Goals, queues and scripted answers for the Focus page's browser tests, and
// what those tests read off the page.

export const API = '/api/v1';
const GOALS = `${API}/user-memory?memoryType=goal`;

export function goal(id: string, shortName: string, day: number, isActive = false, payload: Record<string, unknown> = {}) {
  return {
    id,
    memoryType: 'goal',
    isActive,
    createdAt: `2026-11-${String(day).padStart(2, '0')}T10:00:00.000Z`,
    payload: { goalText: `Learn ${shortName}`, shortName, pinnedSpaceIds: [], removedSpaceIds: [], ...payload },
  };
}

export function queueOf(goalId: string, titles: string[], extra: Record<string, unknown> = {}) {
  return {
    goalId,
    queue: titles.map((title, i) => ({ spaceId: 'space-ml', resourceId: `${goalId}-r${i}`, title, resourceType: 'webpage', link: `https://blog.example.org/${i}` })),
    coverageScore: 0.25,
    learnedCount: 1,
    totalCandidates: 4,
    nodes: [],
    edges: [],
    ...extra,
  };
}

export const queuePath = (goalId: string) => `${API}/gap-to-queue?goalId=${goalId}`;
export const answerQueue = (goalId: string, body: unknown, more: Record<string, unknown> = {}) => ({ method: 'GET', path: queuePath(goalId), body: { success: true, data: body }, ...more });
export const goalsAnswer = (goals: unknown[]) => ({ method: 'GET', path: GOALS, body: { success: true, data: goals } });

/** The service calls made so far ("METHOD /path") that match, in a test's world when given one. */
export async function calls(match: (call: string) => boolean, controls: Pick<StandinControls, 'serviceCalls'> = standin): Promise<string[]> {
  return (await controls.serviceCalls()).filter(match);
}

/** Reads the Focus page of the file's page, which its set-up opens later. */
export function focusPageOf(current: () => Page) {
  return {
    async open() {
      await current().goto(pageUrl('/focus'));
      await current().locator('.goal-list').waitFor();
    },
    rowTitles: () => current().locator('.resource-queue-row-title').allTextContents(),
    selectedName: () => current().locator('.goal-list-item--selected .goal-list-item-name').allTextContents(),
  };
}
