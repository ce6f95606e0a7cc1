import Avatar from '@mui/material/Avatar';

/** A fixed members page that loads nothing. */
export function StaticMembersPage() {
  return (
    <section className="static-members-page">
      <div className="static-members-page-header">
        <Avatar className="static-members-page-avatar">B</Avatar>
        <h2>Brambleworth</h2>
        <span className="static-members-page-badge">Active 1</span>
        <span className="static-members-page-badge">Pending 0</span>
        <button type="button" className="static-members-page-invite">
          Invite
        </button>
      </div>
      <table className="static-members-page-list">
        <thead>
          <tr>
            <th>Name</th>
            <th>Email</th>
            <th>Role</th>
          </tr>
        </thead>
        <tbody>
          <tr>
            <td>
              Workspace Owner <span className="static-members-page-you">You</span>
            </td>
            <td>owner@example.com</td>
            <td>Owner</td>
          </tr>
        </tbody>
      </table>
    </section>
  );
}
