import { ok, ServiceError } from '../../http';
import { API, type Route } from '../../router';
import { bodyFields, now, textField } from '../../guards';
import { assertOwnEmail } from './access';
import { userByEmail } from './tables';

export const userRoutes: Route[] = [
  {
    method: 'POST',
    pattern: `${API}/users`,
    access: 'signed-in',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const email = textField(fields, 'email');
      const name = textField(fields, 'name');
      assertOwnEmail(ctx, email);
      const existing = userByEmail(ctx.db, email);
      if (existing) return ok(existing);
      const profile = { id: ctx.db.nextId('user'), email, name, createdAt: now() };
      ctx.db.users.set(profile.id, profile);
      return ok(profile);
    },
  },
  {
    method: 'GET',
    pattern: `${API}/users/email/:email`,
    access: 'signed-in',
    handle(ctx) {
      const profile = userByEmail(ctx.db, ctx.params.email);
      if (!profile) throw new ServiceError(404, 'User not found');
      return ok(profile);
    },
  },
];
