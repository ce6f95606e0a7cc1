import type { Download } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { DEMO, expectToast, toastsGone } from './harness/app';
import { createPreviewSpace } from './harness/previewSpace';
import { newWorld } from './harness/world';

// A map too long for one picture (40 branches of 5 sub-branches with 4
// references each): its picture exports are refused from its counts, at
// once, and save nothing.

const LONG_MAP = {
  type: 'signal',
  status: 'completed',
  percent: 100,
  analysisResult: {
    analysis_id: 'analysis-long-notes',
    hierarchy: {
      branches: Array.from({ length: 40 }, (_, b) => ({
        name: `Branch ${b + 1}`,
        interest_type: 'concept',
        subbranches: Array.from({ length: 5 }, (_, s) => ({
          name: `Sub-branch ${b + 1}.${s + 1}`,
          interest_type: 'insight',
          references: Array.from({ length: 4 }, (_, r) => `Reference ${b + 1}.${s + 1}.${r + 1}`),
        })),
      })),
    },
  },
};

describe('a map too long for one picture', () => {
  it('is refused as a PNG and as a document at once, with no file saved', async () => {
    const world = await newWorld();
    const space = await createPreviewSpace('Long notes', { notes: { title: 'Long notes', url: 'https://notes.example.org/long' } }, world);
    await world.analysisRuns.script({ resourceId: space.ids.notes, steps: [{ message: LONG_MAP }], end: 'hold', times: 1 });
    const { page } = await world.open({ as: DEMO, path: `/open-space/${space.spaceId}/${space.ids.notes}` });
    const downloads: Download[] = [];
    page.on('download', (download) => downloads.push(download));
    await page.locator('.map-visualization .react-flow__node[data-id="branch-0"]').waitFor();
    await toastsGone(page);

    for (const [item, refusal] of [
      ['Download map (.png)', 'Failed to download map: the map is too large to draw as one picture'],
      ['Download map (PDF)', 'Failed to download map PDF: the map is too large to draw as one picture'],
    ]) {
      await page.getByRole('button', { name: 'Download options' }).click();
      await page.getByRole('menuitem', { name: item }).click();
      await expectToast(page, refusal);
      // Refused before any layout: the diagram was never being rendered.
      expect(await page.getByRole('status').filter({ hasText: 'Rendering diagram…' }).count()).toBe(0);
      await toastsGone(page);
    }
    expect(downloads.map((download) => download.suggestedFilename())).toEqual([]);
  });
});
