import { ok, ServiceError } from '../../http';
import type { Route } from '../../router';
import { bodyFields, textField } from '../../guards';

/** What the stand-in sign-in module talks to in place of the hosted sign-in service. */
export const signInRoutes: Route[] = [
  {
    method: 'GET',
    pattern: '/__standin/auth/flow/:flowId',
    access: 'open',
    handle(ctx) {
      if (ctx.params.flowId !== 'sign-up-or-in') throw new ServiceError(404, `No sign-in flow ${ctx.params.flowId}`);
      return ok({ flowId: ctx.params.flowId });
    },
  },
  {
    method: 'POST',
    pattern: '/__standin/auth/sign-in',
    access: 'open',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const email = textField(fields, 'email').trim();
      const name = typeof fields.name === 'string' ? fields.name.trim() : '';
      if (!/^[^@\s]+@[^@\s]+$/.test(email)) return { status: 400, body: { errorMessage: 'Enter a valid e-mail address' } };
      const result = ctx.standin.accounts.signIn(email, name, fields.signUp === true);
      if (!result) return { status: 401, body: { errorMessage: 'No account for this e-mail address' } };
      return ok(result);
    },
  },
  {
    method: 'POST',
    pattern: '/__standin/auth/refresh',
    access: 'open',
    handle(ctx) {
      const result = ctx.standin.accounts.refresh(textField(bodyFields(ctx), 'refreshToken'));
      if (!result) return { status: 401, body: { errorMessage: 'Session expired' } };
      return ok(result);
    },
  },
  {
    method: 'POST',
    pattern: '/__standin/auth/logout',
    access: 'open',
    handle(ctx) {
      const token = bodyFields(ctx).refreshToken;
      if (typeof token !== 'string') throw new ServiceError(400, 'Field "refreshToken" must be text');
      ctx.standin.accounts.logout(token);
      return { status: 204 };
    },
  },
];
