import type { Page } from 'playwright-core';

// The header's space search, as the browser tests type into it.

export const searchField = (page: Page) => page.getByRole('combobox', { name: 'Search or create space' });

/**
 * Waits until the header holds the searchable spaces, with its field empty.
 * Their answer renews the search's local matches, which starts its wait anew
 * and drops its hits, so it must be in before a test types: a text typed
 * earlier can be searched again or not at all. Two characters find a local
 * match of the demo learner's and ask the service nothing.
 */
export async function searchReady(page: Page): Promise<void> {
  await searchField(page).fill('we');
  await page.getByRole('option', { name: 'Web Craft' }).waitFor();
  await searchField(page).fill('');
}
