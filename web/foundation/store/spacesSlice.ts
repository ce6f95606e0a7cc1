import { createSlice, isPending, type PayloadAction } from '@reduxjs/toolkit';
import { deleteResource, updateResource } from '../api/resourcesApi';
import {
  addLinks,
  analyzeSpace,
  cloneSpace,
  createSpace,
  deleteSpace,
  getAllSearchableSpaces,
  getSharedSpaces,
  getSpaceById,
  getUserResourceSummaries,
  getUserSpaces,
  removeSharedUser,
  shareSpace,
  updateSpace,
} from '../api/spacesApi';
import { readListItems, readListPagination, type Pagination, type ResourceSummaryPage, type Space } from '../records';
import { applyLearningCount, type LearningCountUpdate } from './learningCounts';
import { rejectionText } from './rejectionText';

export interface SpacesState {
  spaces: Space[];
  sharedSpaces: Space[];
  searchableSpaces: Space[];
  currentSpace: Space | null;
  pagination: Pagination;
  isLoading: boolean;
  error: string | null;
  searchQuery: string;
  activeFilter: unknown;
  /** A goal id or `RECENT_FOCUS_ID`. */
  activeFocusId: string | null;
  resourceSummaries: ResourceSummaryPage | null;
  /**
   * Set once the spaces page has asked for its own list since the lists were
   * last cleared. From then on the header's search list, which may answer
   * after the page's own, no longer takes the place of `spaces`.
   */
  ownListRequested: boolean;
  /**
   * The request id of the latest `getSpaceById`. Only its answer is stored:
   * an older one, for a space the user has already left, arrives too late.
   */
  latestSpaceRequestId: string | null;
  /**
   * The request ids of the latest loads of the paged lists: own spaces,
   * shared spaces and resource summaries. Page loads may overlap (a page
   * change while one runs); only the latest request's answer is stored, so an
   * earlier page can never replace a later one.
   */
  latestListRequests: { own: string | null; shared: string | null; summaries: string | null };
}

const initialState: SpacesState = {
  spaces: [],
  sharedSpaces: [],
  searchableSpaces: [],
  currentSpace: null,
  pagination: { page: 1, limit: 100, total: 0, totalPages: 1 },
  isLoading: false,
  error: null,
  searchQuery: '',
  activeFilter: null,
  activeFocusId: null,
  resourceSummaries: null,
  ownListRequested: false,
  latestSpaceRequestId: null,
  latestListRequests: { own: null, shared: null, summaries: null },
};

function takePagination(state: SpacesState, reply: Parameters<typeof readListPagination>[0]): void {
  const pagination = readListPagination(reply);
  state.pagination.total = pagination?.total ?? 0;
  state.pagination.totalPages = pagination?.totalPages ?? 1;
}

type ListKind = keyof SpacesState['latestListRequests'];

/** Whether an answer belongs to a list load that a later one has overtaken. */
function overtaken(state: SpacesState, list: ListKind, requestId: string): boolean {
  const latest = state.latestListRequests[list];
  return latest !== null && latest !== requestId;
}

function replaceSpace(state: SpacesState, space: Space | undefined): void {
  if (!space?.id) return;
  const swap = (list: Space[]) => list.map((s) => (s.id === space.id ? space : s));
  state.spaces = swap(state.spaces);
  state.searchableSpaces = swap(state.searchableSpaces);
  if (state.currentSpace?.id === space.id) state.currentSpace = space;
}

function settle(state: SpacesState): void {
  state.isLoading = false;
  state.error = null;
}

// Thunks whose pending and rejected cases follow one pattern, with the text a rejection falls back to.
const trackedThunks = [
  [getAllSearchableSpaces, 'Failed to fetch searchable spaces'],
  [addLinks, 'Failed to add links to space'],
  [updateSpace, 'Failed to update space'],
  [deleteSpace, 'Failed to delete space'],
  [createSpace, 'Failed to add space'],
  [cloneSpace, 'Failed to clone space'],
] as const;

// The paged lists: as the tracked thunks, but the failure of an overtaken load is dropped like its answer.
const pagedLists = [
  [getUserSpaces, 'own', 'Failed to fetch user spaces'],
  [getSharedSpaces, 'shared', 'Failed to fetch shared spaces'],
  [getUserResourceSummaries, 'summaries', 'Failed to fetch resource summaries'],
] as const;

const spacesSlice = createSlice({
  name: 'spaces',
  initialState,
  reducers: {
    setCurrentSpace(state, action: PayloadAction<Space>) {
      state.currentSpace = action.payload;
      state.error = null;
    },
    clearCurrentSpace(state) {
      state.currentSpace = null;
      state.error = null;
    },
    clearSpaces(state) {
      state.spaces = [];
      state.currentSpace = null;
      state.error = null;
      state.ownListRequested = false;
    },
    clearSharedSpaces(state) {
      state.sharedSpaces = [];
      state.error = null;
    },
    setPage(state, action: PayloadAction<number>) {
      state.pagination.page = action.payload;
    },
    setSearchQuery(state, action: PayloadAction<string>) {
      state.searchQuery = action.payload;
    },
    setActiveFilter(state, action: PayloadAction<unknown>) {
      state.activeFilter = action.payload;
    },
    setActiveFocusId(state, action: PayloadAction<string | null>) {
      state.activeFocusId = action.payload;
    },
    updateResourceLearningCount(state, action: PayloadAction<LearningCountUpdate>) {
      const space = state.currentSpace;
      if (!space || space.id !== action.payload.spaceId) return;
      space.resources ??= [];
      const resource = space.resources.find((r) => r.id === action.payload.resourceId);
      if (resource) applyLearningCount(resource, action.payload);
    },
  },
  extraReducers: (builder) => {
    builder
      .addCase(getUserSpaces.fulfilled, (state, action) => {
        if (overtaken(state, 'own', action.meta.requestId)) return;
        state.spaces = readListItems(action.payload);
        takePagination(state, action.payload);
        settle(state);
      })
      .addCase(getUserSpaces.pending, (state, action) => {
        state.ownListRequested = true;
        state.latestListRequests.own = action.meta.requestId;
      })
      .addCase(getSharedSpaces.pending, (state, action) => {
        state.latestListRequests.shared = action.meta.requestId;
      })
      .addCase(getAllSearchableSpaces.fulfilled, (state, action) => {
        const list = readListItems(action.payload);
        state.searchableSpaces = list;
        if (!state.ownListRequested) state.spaces = list;
        settle(state);
      })
      .addCase(addLinks.fulfilled, (state, action) => {
        replaceSpace(state, action.payload);
        settle(state);
      })
      .addCase(updateSpace.fulfilled, (state, action) => {
        replaceSpace(state, action.payload);
        settle(state);
      })
      .addCase(deleteSpace.fulfilled, (state, action) => {
        const id = action.payload;
        state.spaces = state.spaces.filter((s) => s.id !== id);
        state.searchableSpaces = state.searchableSpaces.filter((s) => s.id !== id);
        if (state.currentSpace?.id === id) state.currentSpace = null;
        settle(state);
      })
      .addCase(createSpace.fulfilled, (state, action) => {
        settle(state);
        if (!action.payload?.id) return;
        state.spaces.push(action.payload);
        state.searchableSpaces.push(action.payload);
        state.currentSpace = action.payload;
      })
      .addCase(getSpaceById.pending, (state, action) => {
        state.latestSpaceRequestId = action.meta.requestId;
      })
      .addCase(getSpaceById.fulfilled, (state, action) => {
        if (action.meta.requestId !== state.latestSpaceRequestId) return;
        state.currentSpace = action.payload;
        settle(state);
      })
      .addCase(getSpaceById.rejected, (state, action) => {
        if (action.meta.requestId !== state.latestSpaceRequestId) return;
        state.isLoading = false;
        state.error = rejectionText(action, 'Failed to fetch space');
      })
      .addCase(getUserResourceSummaries.pending, (state, action) => {
        state.latestListRequests.summaries = action.meta.requestId;
      })
      .addCase(getUserResourceSummaries.fulfilled, (state, action) => {
        if (overtaken(state, 'summaries', action.meta.requestId)) return;
        state.resourceSummaries = action.payload;
        settle(state);
      })
      // The pagination describes the own list, the one the spaces page pages
      // through; the shared list's totals would make its count and pager
      // follow whichever answer came last.
      .addCase(getSharedSpaces.fulfilled, (state, action) => {
        if (overtaken(state, 'shared', action.meta.requestId)) return;
        state.sharedSpaces = action.payload?.data ?? [];
        settle(state);
      })
      .addCase(cloneSpace.fulfilled, (state, action) => {
        settle(state);
        if (action.payload?.id) state.spaces.unshift(action.payload);
      });

    for (const sharing of [shareSpace, removeSharedUser]) {
      builder
        .addCase(sharing.fulfilled, (state, action) => {
          const setting = action.payload?.data?.sharingSetting;
          if (!setting) return;
          settle(state);
          if (state.currentSpace) state.currentSpace.sharingSetting = setting;
        })
        .addCase(sharing.rejected, (state) => {
          state.isLoading = false;
        });
    }

    builder
      .addCase(analyzeSpace.fulfilled, (state, action) => {
        const fresh = action.payload?.resources;
        if (!fresh?.resourceMetadata || !state.currentSpace) return;
        const resource = state.currentSpace.resources?.find((r) => r.id === fresh.resourceId);
        if (!resource) return;
        resource.metadata = fresh.resourceMetadata;
        resource.title = fresh.resourceMetadata.title || resource.title;
      })
      .addCase(deleteResource.pending, (state) => {
        state.isLoading = true;
        state.error = null;
      })
      .addCase(deleteResource.fulfilled, (state, action) => {
        state.isLoading = false;
        const space = state.currentSpace;
        if (space?.resources) space.resources = space.resources.filter((r) => r.id !== action.payload.resourceId);
      })
      .addCase(deleteResource.rejected, (state) => {
        state.isLoading = false;
      })
      .addCase(updateResource.fulfilled, (state, action) => {
        state.isLoading = false;
        const space = state.currentSpace;
        const updated = action.payload;
        if (space?.resources && updated?.id) space.resources = space.resources.map((r) => (r.id === updated.id ? updated : r));
      });

    for (const [thunk, list, failure] of pagedLists) {
      builder.addCase(thunk.rejected, (state, action) => {
        if (overtaken(state, list, action.meta.requestId)) return;
        state.isLoading = false;
        state.error = rejectionText(action, failure);
      });
    }
    for (const [thunk, failure] of trackedThunks) {
      builder.addCase(thunk.rejected, (state, action) => {
        state.isLoading = false;
        state.error = rejectionText(action, failure);
      });
    }
    const trackedPending = isPending(
      getUserSpaces,
      getAllSearchableSpaces,
      addLinks,
      updateSpace,
      deleteSpace,
      createSpace,
      getSpaceById,
      getUserResourceSummaries,
      getSharedSpaces,
      cloneSpace,
    );
    builder.addMatcher(trackedPending, (state) => {
      state.isLoading = true;
      state.error = null;
    });
  },
});

export const {
  setCurrentSpace,
  clearCurrentSpace,
  clearSpaces,
  clearSharedSpaces,
  setPage,
  setSearchQuery,
  setActiveFilter,
  setActiveFocusId,
  updateResourceLearningCount,
} = spacesSlice.actions;

export const spacesReducer = spacesSlice.reducer;
