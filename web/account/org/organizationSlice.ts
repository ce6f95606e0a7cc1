import { createSlice, isFulfilled, isPending } from '@reduxjs/toolkit';
import { rejectionText } from '../../foundation/store';
import { addOrgMember, getOrganization, getOrgMembers, removeOrgMember, updateOrgMember } from './organizationApi';
import type { Organization } from './orgTypes';

export interface OrganizationState {
  org: Organization | null;
  isLoading: boolean;
  error: string | null;
}

const initialState: OrganizationState = { org: null, isLoading: false, error: null };

// The calls the slice follows, each with the text a rejection without a value records.
const followedCalls = [
  [getOrganization, 'Failed to fetch organization'],
  [getOrgMembers, 'Failed to fetch members'],
  [addOrgMember, 'Failed to add member'],
  [updateOrgMember, 'Failed to update member'],
  [removeOrgMember, 'Failed to remove member'],
] as const;
const followedThunks = [getOrganization, getOrgMembers, addOrgMember, updateOrgMember, removeOrgMember] as const;

const organizationSlice = createSlice({
  name: 'organization',
  initialState,
  reducers: {},
  extraReducers: (builder) => {
    builder
      .addCase(getOrganization.fulfilled, (state, action) => {
        state.org = action.payload;
      })
      .addCase(getOrgMembers.fulfilled, (state, action) => {
        // A list without an organisation to hold it is dropped.
        if (state.org) state.org.members = action.payload.members;
      })
      .addCase(addOrgMember.fulfilled, (state, action) => {
        // A reply that is no member record would leave a hole in the table.
        if (action.payload && typeof action.payload === 'object') state.org?.members?.push(action.payload);
      })
      .addCase(updateOrgMember.fulfilled, (state, action) => {
        const members = state.org?.members;
        const index = members?.findIndex((member) => member.id === action.payload?.id) ?? -1;
        if (members && index >= 0) members[index] = action.payload;
      })
      .addCase(removeOrgMember.fulfilled, (state, action) => {
        if (state.org?.members) state.org.members = state.org.members.filter((member) => member.id !== action.payload.memberId);
      });
    builder
      .addMatcher(isPending(...followedThunks), (state) => {
        state.isLoading = true;
        state.error = null;
      })
      .addMatcher(isFulfilled(...followedThunks), (state) => {
        state.isLoading = false;
        state.error = null;
      });
    for (const [thunk, text] of followedCalls) {
      builder.addMatcher(thunk.rejected.match, (state, action) => {
        state.isLoading = false;
        state.error = rejectionText(action, text);
      });
    }
  },
});

export const organizationReducer = organizationSlice.reducer;

type WithOrganization = { organization: OrganizationState };

export const selectOrganization = (state: WithOrganization) => state.organization.org;
export const selectOrganizationLoading = (state: WithOrganization) => state.organization.isLoading;
export const selectOrganizationError = (state: WithOrganization) => state.organization.error;
