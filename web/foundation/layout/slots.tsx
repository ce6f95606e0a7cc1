import { createAsyncThunk } from '@reduxjs/toolkit';
import type { ComponentType, ReactNode } from 'react';

// What the header opens and reads but other parts of the app provide: the
// add-links dialog (spaces), the discount and demo dialogs, the help sections
// and the subscription-status call (account). Until those parts land, the
// dialogs render nothing, the help list is empty and the call resolves with
// nothing, so the header works and its wiring is in place.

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

export const AddLinksModal: ComponentType<AddLinksModalProps> = () => null;
export const DiscountDialog: ComponentType<HeaderDialogProps> = () => null;
export const ProductDemoDialog: ComponentType<HeaderDialogProps> = () => null;

export const helpSections: readonly HelpSection[] = [];

export const getSubscriptionStatus = createAsyncThunk('billing/getSubscriptionStatus', async () => null);
