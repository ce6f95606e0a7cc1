import { useEffect } from 'react';
import { getUserProfile } from '../../foundation/api';
import { useUser } from '../../foundation/auth';
import { selectCurrentUser } from '../../foundation/store';
import { useAccountDispatch, useAccountSelector } from '../accountStore';
import { longUsDate } from '../serviceDate';

function Field({ label, value }: { label: string; value: string }) {
  return (
    <div className="general-settings-field">
      <span className="general-settings-label">{label}</span>
      <span className="general-settings-value">{value}</span>
    </div>
  );
}

/** The signed-in user's profile and the organisation the user owns. */
export function GeneralSettings() {
  const dispatch = useAccountDispatch();
  const profile = useAccountSelector(selectCurrentUser);
  const signInEmail = useUser().user?.email;
  const hasProfile = profile !== null;

  useEffect(() => {
    if (!hasProfile && signInEmail) void dispatch(getUserProfile(signInEmail));
  }, [dispatch, hasProfile, signInEmail]);

  const org = profile?.ownedOrg;
  return (
    <section className="general-settings">
      <div className="general-settings-card">
        <h2>General Information</h2>
        <p>Manage your general account preferences and settings.</p>
      </div>
      <section className="general-settings-group" aria-labelledby="general-settings-user">
        <h3 id="general-settings-user">User</h3>
        {profile ? (
          <>
            <Field label="Name" value={profile.name || 'Not set'} />
            <Field label="Email" value={profile.email ?? ''} />
            <Field label="Creation Date" value={longUsDate(profile.createdAt)} />
          </>
        ) : (
          <p className="general-settings-loading">Loading profile...</p>
        )}
      </section>
      <section className="general-settings-group" aria-labelledby="general-settings-org">
        <h3 id="general-settings-org">Organization</h3>
        <Field label="Name" value={org?.orgName ?? ''} />
        <Field label="Website" value={org?.orgUrl ?? ''} />
        <Field label="Creation Date" value={longUsDate(org?.createdAt)} />
      </section>
    </section>
  );
}
