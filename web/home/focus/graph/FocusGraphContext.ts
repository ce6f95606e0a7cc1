import { createContext } from 'react';

export interface FocusGraphContextValue {
  /** Shows the page's list view for a lens whose gap holds more than the graph draws. */
  onViewListForLens?: (lens: string) => void;
}

export const FocusGraphContext = createContext<FocusGraphContextValue>({});
