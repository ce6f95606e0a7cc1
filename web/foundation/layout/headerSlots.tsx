import type { ThunkAction, UnknownAction } from '@reduxjs/toolkit';
import { createContext, useContext, useMemo, type ComponentType, type ReactNode } from 'react';
import type { FoundationState } from '../store/state';

// What the header opens and loads but the feature folders provide: the
// add-links dialog (web/spaces), the discount and demo dialogs, the help
// sections and the subscription-status load (web/account). web/app hands them
// in through HeaderSlotsProvider; a slot nobody fills keeps its empty default,
// so the header works either way, and tests pass the slots they need as props.

export interface AddLinksModalProps {
  open: boolean;
  onClose: () => void;
  isAddPlaylistMode: boolean;
}

export interface HeaderDialogProps {
  open: boolean;
  onClose: () => void;
}

export interface HelpSection {
  id: string;
  title: string;
  icon: ReactNode;
}

export interface HeaderSlots {
  AddLinksModal: ComponentType<AddLinksModalProps>;
  DiscountDialog: ComponentType<HeaderDialogProps>;
  ProductDemoDialog: ComponentType<HeaderDialogProps>;
  helpSections: readonly HelpSection[];
  /** The thunk that loads the account's subscription status; the header waits for it and ignores its failure. */
  getSubscriptionStatus: () => ThunkAction<Promise<unknown>, FoundationState, unknown, UnknownAction>;
}

const drawsNothing = () => null;

const emptyHeaderSlots: HeaderSlots = Object.freeze({
  AddLinksModal: drawsNothing,
  DiscountDialog: drawsNothing,
  ProductDemoDialog: drawsNothing,
  helpSections: [],
  getSubscriptionStatus: () => async () => undefined,
});

const HeaderSlotsContext = createContext<HeaderSlots>(emptyHeaderSlots);

/** Gives the header below it these slots; the others keep their empty defaults. */
export function HeaderSlotsProvider({ slots, children }: { slots: Partial<HeaderSlots>; children?: ReactNode }) {
  const value = useMemo(() => ({ ...emptyHeaderSlots, ...slots }), [slots]);
  return <HeaderSlotsContext value={value}>{children}</HeaderSlotsContext>;
}

export function useHeaderSlots(): HeaderSlots {
  return useContext(HeaderSlotsContext);
}
