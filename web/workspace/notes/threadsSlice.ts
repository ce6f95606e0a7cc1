import { createSlice, type PayloadAction } from '@reduxjs/toolkit';
import { rejectionText } from '../../foundation/store';
import {
  addComment,
  addReaction,
  createThread,
  deleteComment,
  deleteThread,
  editComment,
  getReactions,
  getThreadsByResource,
  removeReaction,
} from './threadsApi';
import { threadResourceId, type CommentReaction, type Thread } from './threadRecords';

export interface ThreadsState {
  /** The resource whose threads were last loaded. */
  resourceId: string | null;
  /** The thread just created, until the insight map has placed it. */
  newlyCreatedThread: Thread | null;
  threads: Thread[];
  /** A thread or comment call is running. */
  loading: boolean;
  /** The last failure's text; not shown. */
  error: string | null;
  /** Comment id → its reactions. */
  reactions: Record<string, CommentReaction[]>;
  /** Comment id → true while a reaction call for it runs. */
  reactionLoading: Record<string, boolean>;
  /** The thread load whose answer is awaited; answers of any other, or after clearThreads, are dropped. */
  pendingLoad: string | null;
}

const initialState: ThreadsState = {
  resourceId: null,
  newlyCreatedThread: null,
  threads: [],
  loading: false,
  error: null,
  reactions: {},
  reactionLoading: {},
  pendingLoad: null,
};

function commentOwner(state: ThreadsState, reactionId: string): string | undefined {
  return Object.keys(state.reactions).find((commentId) => state.reactions[commentId]?.some((r) => r.id === reactionId));
}

const threadsSlice = createSlice({
  name: 'threads',
  initialState,
  reducers: {
    clearThreads(state) {
      state.threads = [];
      state.resourceId = null;
      state.reactions = {};
      state.pendingLoad = null;
    },
    clearNewlyCreatedThread(state) {
      state.newlyCreatedThread = null;
    },
    setloadingStatus(state, action: PayloadAction<boolean>) {
      state.loading = action.payload;
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(createThread.pending, (state) => {
        state.loading = true;
        state.error = null;
      })
      .addCase(createThread.fulfilled, (state, action) => {
        state.loading = false;
        const body = action.payload;
        const thread = { ...((body.data ?? body) as Thread) };
        thread.comments ??= [];
        if (state.resourceId === null || state.resourceId === threadResourceId(thread)) {
          state.newlyCreatedThread = thread;
          state.threads.push(thread);
        }
      })
      .addCase(createThread.rejected, (state, action) => {
        state.loading = false;
        state.error = rejectionText(action, 'Failed to create thread');
      })
      .addCase(getThreadsByResource.pending, (state, action) => {
        state.loading = true;
        state.error = null;
        state.pendingLoad = action.meta.requestId;
      })
      .addCase(getThreadsByResource.fulfilled, (state, action) => {
        state.loading = false;
        if (state.pendingLoad !== action.meta.requestId) return;
        state.pendingLoad = null;
        state.resourceId = action.meta.arg;
        state.threads = action.payload ?? [];
        state.error = null;
      })
      .addCase(getThreadsByResource.rejected, (state, action) => {
        state.loading = false;
        if (state.pendingLoad !== action.meta.requestId) return;
        state.pendingLoad = null;
        if (action.error.name === 'StaleThreadsError') return;
        state.error = rejectionText(action, 'Failed to fetch threads');
        state.threads = [];
      })
      .addCase(deleteThread.pending, (state) => {
        state.loading = true;
        state.error = null;
      })
      .addCase(deleteThread.fulfilled, (state, action) => {
        state.loading = false;
        state.threads = state.threads.filter((t) => t.id !== action.payload);
      })
      .addCase(deleteThread.rejected, (state, action) => {
        state.loading = false;
        state.error = rejectionText(action, 'Failed to delete thread');
      })
      .addCase(addComment.pending, (state) => {
        state.loading = true;
        state.error = null;
      })
      .addCase(addComment.fulfilled, (state, action) => {
        state.loading = false;
        const { threadId, comment } = action.payload;
        const thread = state.threads.find((t) => t.id === threadId);
        if (thread && comment) (thread.comments ??= []).push(comment);
      })
      .addCase(addComment.rejected, (state, action) => {
        state.loading = false;
        state.error = rejectionText(action, 'Failed to add comment');
      })
      .addCase(editComment.pending, (state) => {
        state.loading = true;
      })
      .addCase(editComment.fulfilled, (state, action) => {
        state.loading = false;
        const { commentId, comment } = action.payload;
        for (const thread of state.threads) {
          const target = thread.comments?.find((c) => c.id === commentId);
          if (target) Object.assign(target, comment);
        }
      })
      .addCase(editComment.rejected, (state) => {
        state.loading = false;
      })
      .addCase(deleteComment.pending, (state) => {
        state.loading = true;
      })
      .addCase(deleteComment.fulfilled, (state, action) => {
        state.loading = false;
        const { commentId } = action.payload;
        for (const thread of state.threads) {
          if (thread.comments?.some((c) => c.id === commentId)) thread.comments = thread.comments.filter((c) => c.id !== commentId);
        }
        delete state.reactions[commentId];
      })
      .addCase(deleteComment.rejected, (state) => {
        state.loading = false;
      })
      .addCase(getReactions.pending, (state, action) => {
        state.reactionLoading[action.meta.arg.commentId] = true;
      })
      .addCase(getReactions.fulfilled, (state, action) => {
        state.reactionLoading[action.payload.commentId] = false;
        state.reactions[action.payload.commentId] = action.payload.reactions;
      })
      .addCase(getReactions.rejected, (state, action) => {
        state.reactionLoading[action.meta.arg.commentId] = false;
        state.error = rejectionText(action, 'Failed to fetch reactions');
      })
      .addCase(addReaction.pending, (state, action) => {
        state.reactionLoading[action.meta.arg.commentId] = true;
      })
      .addCase(addReaction.fulfilled, (state, action) => {
        state.reactionLoading[action.payload.commentId] = false;
        state.reactions[action.payload.commentId] = action.payload.reactions;
      })
      .addCase(addReaction.rejected, (state, action) => {
        state.reactionLoading[action.meta.arg.commentId] = false;
        state.error = rejectionText(action, 'Failed to add reaction');
      })
      .addCase(removeReaction.pending, (state, action) => {
        const commentId = commentOwner(state, action.meta.arg.reactionId);
        if (commentId) state.reactionLoading[commentId] = true;
      })
      .addCase(removeReaction.fulfilled, (state, action) => {
        const commentId = commentOwner(state, action.payload.reactionId);
        if (!commentId) return;
        state.reactionLoading[commentId] = false;
        state.reactions[commentId] = action.payload.reactions;
      })
      .addCase(removeReaction.rejected, (state, action) => {
        const commentId = commentOwner(state, action.meta.arg.reactionId);
        if (commentId) state.reactionLoading[commentId] = false;
        state.error = rejectionText(action, 'Failed to remove reaction');
      });
  },
});

export const { clearThreads, clearNewlyCreatedThread, setloadingStatus } = threadsSlice.actions;
export const threadsReducer = threadsSlice.reducer;
