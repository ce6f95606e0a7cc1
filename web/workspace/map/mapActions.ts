import { createContext, useContext } from 'react';

/** What the map's nodes ask of the map around them. */
export interface MapActions {
  /** Saves a node's edited label; resolves once the editor may close. */
  commitLabel: (nodeId: string, currentLabel: string, editedText: string) => Promise<void>;
  /** Whether the node may be dragged (not while its label is edited). */
  setNodeDraggable: (nodeId: string, draggable: boolean) => void;
  /** Deletes a marker's thread; resolves to whether the service did. */
  deleteThread: (threadId: string) => Promise<boolean>;
  addComment: (threadId: string, text: string) => Promise<boolean>;
  editComment: (commentId: string, text: string) => Promise<boolean>;
  /** Deletes a comment, and its thread with it when it was the user's own only one. */
  deleteComment: (threadId: string, commentId: string) => Promise<boolean>;
}

export const MapActionsContext = createContext<MapActions | null>(null);

export function useMapActions(): MapActions {
  const actions = useContext(MapActionsContext);
  if (!actions) throw new Error('A map node is drawn outside its map');
  return actions;
}
