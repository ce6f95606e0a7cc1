import { apiClient, servicePath } from '../../foundation/api';
import { subscribeToProgress } from '../../foundation/progress';
import type { Space } from '../../foundation/records';
import type { Store } from '@reduxjs/toolkit';
import type { FoundationDispatch, FoundationState } from '../../foundation/store';
import type { SubscribeToProgress } from './autoAnalysis';
import { isLinkAccessible } from './linkProbe';
import { makeMessageId } from './messageId';

/** Everything the conversation does to the world, handed in so that conversations can run in tests without React. */
export interface OrganizerEffects {
  store: Pick<Store<FoundationState>, 'getState' | 'subscribe'> & { dispatch: FoundationDispatch };
  /** Reads a space without making it the store's current space. */
  getSpace: (spaceId: string) => Promise<Space>;
  navigate: (path: string) => void;
  /** Leaves the dialog, or the page, the organizer is shown in. */
  close: () => void;
  /** Calls the screen's own close handler, when it gave one (the dialog closes); otherwise does nothing. */
  dismiss: () => void;
  /** Whether a link answers. */
  probe: (address: string) => Promise<boolean>;
  /** Opens a resource's analysis-progress stream, for the analyses that follow a save. */
  subscribeToProgress: SubscribeToProgress;
  setTimeout: (run: () => void, ms: number) => void;
  now: () => Date;
  makeId: () => string;
}

/** A space read by id with a plain call, leaving the page behind the organizer as it is. */
export async function fetchSpace(spaceId: string): Promise<Space> {
  return (await apiClient.get<Space>(servicePath`/spaces/${spaceId}`)).data;
}

/**
 * The router and the close handler of the screen around the organizer. The
 * conversation outlives a render, so the screen hands it the latest of both
 * after each one. Closing without a handler goes home.
 */
export class OrganizerExits {
  private navigateTo: (path: string) => void = () => {};
  private onClose: (() => void) | undefined;

  update(navigate: (path: string) => void, onClose: (() => void) | undefined): void {
    this.navigateTo = navigate;
    this.onClose = onClose;
  }

  readonly navigate = (path: string): void => this.navigateTo(path);

  readonly close = (): void => (this.onClose ? this.onClose() : this.navigateTo('/'));

  readonly dismiss = (): void => this.onClose?.();
}

/** The effects of the running page. */
export function pageEffects(store: OrganizerEffects['store'], exits: OrganizerExits): OrganizerEffects {
  return {
    store,
    getSpace: fetchSpace,
    navigate: exits.navigate,
    close: exits.close,
    dismiss: exits.dismiss,
    probe: isLinkAccessible,
    subscribeToProgress,
    setTimeout: (run, ms) => {
      window.setTimeout(run, ms);
    },
    now: () => new Date(),
    makeId: makeMessageId,
  };
}
